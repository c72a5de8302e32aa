/*
 * Gives the modes their shared helpers: a best result kept in Preferences, bonuses for a shot, a
 * random point in a box, and small effects on labels. BestResult depends on order: Load notes the
 * record when a game starts, and each Submit then compares with the store as well as with what
 * Load saw.
 */
#include "games/basketball/modes/mode_kit.h"

#include "engine/base/random.h"
#include "engine/system/preferences.h"
#include "games/basketball/dressing/transformer.h"

namespace game::basketball {
namespace {

constexpr float kPulseSeconds = 0.4f;

}  // namespace

void BestResult::Load(int fallback) {
  lastRecord_ = Preferences::GetInt(key_, fallback);
  hitRecord_ = false;
}

BestResult::Outcome BestResult::Submit(int result) {
  // The player is told of what this copy knows, which takes in other copies' saves as it runs; the
  // store keeps the best of every copy's.
  if (result <= Preferences::GetInt(key_)) return Outcome::NotBeaten;
  Preferences::Change([key = key_, result] {
    // Compared again inside the change, so that a lower result does not replace a better one
    // stored since the check above.
    if (result > Preferences::GetInt(key)) Preferences::SetInt(key, result);
  });
  // With 10 loaded, 12 gives FirstBeaten and a later 15 gives Beaten. With 0 loaded, the exchange
  // is not reached and each better result is Beaten.
  const bool isNews = lastRecord_ > 0 && !std::exchange(hitRecord_, true);
  return isNews ? Outcome::FirstBeaten : Outcome::Beaten;
}

int AddShotBonuses(const Shot& shot, std::string& popup) {
  // The distance loses its fraction before it is doubled: 3.9 adds 6, not 7.
  const int floorBonus = shot.floored ? 2 * static_cast<int>(shot.distance) : 0;
  const int heightBonus = shot.special ? static_cast<int>(shot.height) : 0;
  if (shot.floored) popup += fmt::format("\n+{}", floorBonus);
  if (shot.special) popup += fmt::format("\n+{}", heightBonus);
  return floorBonus + heightBonus;
}

Vec3 RandomPointIn(const BoxCollider& area) {
  const Vec3 half = area.bounds().extents();
  return area.object().position() +
         Vec3{Random().Float(-half.x, half.x), Random().Float(-half.y, half.y), 0};
}

void FlipPreference(std::string_view key) {
  Preferences::SetInt(key, Preferences::GetInt(key) != 1);
}

void SetText(Text* label, std::string_view text) {
  if (label) label->text = text;
}

void Pulse(const Component* part, float scale, int count) {
  if (!part) return;
  if (auto transformer = part->object().Get<Transformer>()) {
    transformer->ScaleImpulse({scale, scale, 1}, kPulseSeconds, count);
  }
}

void Highlight(Text* record) {
  if (record) record->color = kYellow;
  Pulse(record);
}

}  // namespace game::basketball
