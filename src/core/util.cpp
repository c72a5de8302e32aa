/*
 * Offers mostly independent static helpers that test the device, turn numbers and seconds into
 * text, and fit cameras and objects to a size. The state they share is the process-wide touch
 * flag: OnFrame clears it but never sets it, which is left to SetTouchDetected and its callers.
 * Both number formats write small values through the same grouping helper, and object fitting
 * builds on the collider measurement at the top.
 */
#include "core/util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"

namespace game::core {
namespace {

constexpr float kNarrowestTabletInches = 5;
constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;
/// Smaller numbers are written out in full.
constexpr int kFirstShortenedNumber = 10'000;
/// The scale that is given up so that a fitted object stays strictly inside its box.
constexpr float kFitClearance = 0.001f;

/// "1,234,567"
std::string Grouped(int number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Walking from the right means that an insertion never shifts a position still to come: 1234567
  // gets its commas at 4 and then at 1. The strict comparison keeps a comma from following the
  // minus sign, so -123456 becomes "-123,456".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

/// The number in units: to the nearest tenth below a hundred of them, rounded down from there on.
std::string InUnits(int number, int unit) {
  if (number / unit >= 100) return Grouped(number / unit);
  // Adding half a tenth first makes the integer division round to the nearest: 12,345 in thousands
  // gives 12,395 / 100 = 123, hence "12.3". 99,950 gives 1000 tenths and reads "100". Larger
  // numbers have already returned, so the sum cannot overflow.
  const int tenths = (number + unit / 20) / (unit / 10);
  return tenths % 10 == 0 ? Grouped(tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

// A 2D collider takes precedence over any other kind. Without a collider the size is zero, which
// FitIntoBoxCollider treats as nothing to fit.
Vec2 ColliderSize(const Object& object) {
  const Collider* collider = object.Get<Collider2D>();
  if (!collider) collider = object.Get<Collider>();
  return collider ? Vec2(collider->bounds().size) : Vec2();
}

}  // namespace

void Util::OnFrame() {
  if (Input::AnyPressed({Key::Left, Key::Up, Key::Right, Key::Down}) ||
      Input::Axis("Vertical") != 0 || Input::Axis("Horizontal") != 0) {
    isTouchDetected = false;
  }
}

bool Util::isAmazonTV() { return Contains(Application::deviceModel(), "AFTB"); }

bool Util::IsKindle() {
  Log("deviceModel={}", Application::deviceModel());
  const bool isKindle = Contains(Application::deviceModel(), "Amazon");
  if (isKindle) Log("IsKindle=true");
  return isKindle;
}

bool Util::IsTablet() {
  // The density is tested before it divides; a screen that reports 0 does not count as a tablet.
  return Screen::dpi() > 0 && Screen::width() / Screen::dpi() >= kNarrowestTabletInches;
}

void Util::CustomApplicationQuit() {
  Preferences::Save();
  Application::Quit();
}

std::string Util::GetTimeTextFromSeconds(double seconds) {
  // Negative and NaN input fail the comparison and read as "00:00". Fractions are dropped, so 59.9
  // gives "00:59".
  const long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
  const std::string withinHour = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
  const long hours = whole / 3600;
  return hours == 0 ? withinHour : fmt::format("{:02}:{}", hours, withinHour);
}

std::string Util::FormatNumber(int number, bool includeSuffix) {
  // Negative numbers end here too, whatever their size, and get no suffix.
  if (number < kFirstShortenedNumber) return Grouped(number);
  const bool millions = number >= kMillion;
  std::string text = InUnits(number, millions ? kMillion : kThousand);
  if (includeSuffix) text += millions ? " M" : " K";
  return text;
}

std::string Util::KiloFormat(int number) {
  if (number < kFirstShortenedNumber) return Grouped(number);
  // Thousands are kept up to ten million, and both divisions round down: 9,999,999 gives "9,999K"
  // and 12,999,999 gives "12M".
  if (number < kFirstShortenedNumber * kThousand) return Grouped(number / kThousand) + "K";
  return Grouped(number / kMillion) + "M";
}

void Util::FitAspectRatio(float width, float height, Camera* camera) {
  if (!camera) camera = Camera::Main();
  if (!camera) return;
  const Vec2 screen = Screen::size();
  const float windowAspect = screen.x / screen.y;
  const float scaleHeight = windowAspect / (width / height);
  Log("windowaspect={} scaleheight={}", windowAspect, scaleHeight);
  if (scaleHeight < 1) {
    camera->viewport = {0, (1 - screen.y) / 2, screen.x, screen.y};
  } else {
    Log("windowaspect={0} scaleheight={1} scalewidth={0}", windowAspect, scaleHeight);
    camera->viewport = {(1 - windowAspect) / 2, 0, windowAspect, 1};
  }
}

// Searches depth first, so a child's descendants come before its next sibling. An inactive child
// is skipped with everything below it, but the root is compared whether it is active or not.
Handle<Object> Util::FindInChildren(Object& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (Object* child : root.children()) {
    if (!child->isActiveSelf()) continue;
    if (Handle<Object> found = FindInChildren(*child, name)) return found;
  }
  return nullptr;
}

void Util::FitIntoBoxCollider(Object& target, const BoxCollider& box, float fraction) {
  // Resetting comes before measuring; otherwise a repeated call would measure the size that the
  // last fit left behind.
  target.SetLocalScale(Vec3(1));
  const Vec2 own = ColliderSize(target);
  const Vec2 room = Vec2(box.bounds().size) * fraction;
  // Infinity means that no side has set a limit yet. A side of length zero is ignored, and if both
  // are zero the scale stays infinite and is not applied.
  float scale = std::numeric_limits<float>::infinity();
  if (own.x > 0) scale = room.x / own.x;
  if (own.y > 0) scale = std::min(scale, room.y / own.y);
  // An object of 2 by 4 in a room of 3 by 3 gets min(1.5, 0.75) - 0.001 = 0.749. The lower bound
  // of 0 keeps a tiny room from producing a negative scale, which would mirror the object.
  if (std::isfinite(scale)) target.SetLocalScale(Vec3(std::max(scale - kFitClearance, 0.0f)));
}

void Util::ResetPhysic(Object& target) {
  RigidBody* body = target.Get<RigidBody>();
  if (body && !body->isKinematic) body->Stop();
}

void PlatformSpecific::OnBegin() {
  const bool wanted = kindle ? android : !Util::IsKindle();
  if (!wanted) object().SetActive(false);
}

void PlatformSpecific::Describe(Schema<PlatformSpecific>& schema) {
  schema.Base<Component>()
      .Field("android", &PlatformSpecific::android)
      .Field("ios", &PlatformSpecific::ios)
      .Field("kindle", &PlatformSpecific::kindle);
}

}  // namespace game::core
