/*
 * Lays out the head-up display from the camera's view and keeps its texts up to date.
 * AdjustPosition runs at the start and after each change of the screen's size, and works from the
 * edges of the view inwards. A new score restarts a pulse that a delayed call ends.
 */
#include "games/menus/top_bar.h"

#include <cmath>

#include "core/game_event_manager.h"
#include "core/util.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "ui/sections/screen_controller.h"

namespace game::menus {
namespace {

/// The bar's middle hangs this fraction of its height, and a margin, below the screen's top.
constexpr float kHangFraction = 0.4f;
constexpr float kMarginUnits = 0.5f;
constexpr float kTvMarginUnits = 1.5f;

constexpr float kPulseRatio = 1.05f;
constexpr float kSwellSeconds = 0.25f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kSettleSeconds = 0.05f;

Vec3 ColliderSize(const Object& object) { return object.Get<Collider2D>()->bounds().size; }

// The height stays as the scene set it; only x and the depth change.
void PlaceOnBar(Object& item, float x) { item.SetLocalPosition({x, item.localPosition().y, 1}); }

}  // namespace

void TopBar::OnCreated() {
  keypad = Find("KeypadButtons");
  topBar = Find("TopBar");
  // Taken once: on a resize the text may be in the middle of a pulse.
  scoreTextMesh = topBar->Child<Text>("ScoreStat/ScoreStatText");
  if (scoreTextMesh) scoreTextMeshOriginalScale = scoreTextMesh->object().localScale();
}

void TopBar::OnBegin() {
  AdjustPosition();
  // Goes through the same path as any score, so the display also pulses once at the start.
  SetScore(0);
}

void TopBar::OnFrame() {
  if (Screen::width() != lastScreenWidth || Screen::height() != lastScreenHeight) AdjustPosition();
}

void TopBar::AdjustPosition() {
  lastScreenWidth = Screen::width();
  lastScreenHeight = Screen::height();
  const Handle<Camera> camera = Find<Camera>("GUICamera");
  // The fit has to precede the reads below, which turn screen corners into world points.
  ui::FitToDesignAspect(camera);
  const Vec3 centerTopPosition = camera->ScreenToWorld(Vec2(lastScreenWidth / 2, lastScreenHeight));
  const Vec3 bottomRight = camera->ScreenToWorld(Vec2(lastScreenWidth, 0));
  // Taken relative to this object, because the bar's items are placed by local x.
  const float left = camera->ScreenToWorld({}).x - object().position().x;
  const float right = bottomRight.x - object().position().x;

  const bool isTV = core::Util::isTV();
  // A collider 10 units high puts the middle of the bar 4.5 units below the top, or 5.5 on a TV.
  const float hang =
      kHangFraction * ColliderSize(*topBar).y + (isTV ? kTvMarginUnits : kMarginUnits);
  topBar->SetPosition({centerTopPosition.x, centerTopPosition.y - hang, topBar->position().z});

  // The left edge normally has a negative x, so adding the inset moves an item inwards.
  const float inset = isTV ? kTvMarginUnits : 0;
  if (Object* score = topBar->Child("ScoreStat")) {
    // Half the width is taken off so that the item's right side, not its middle, meets the edge.
    PlaceOnBar(*score, right - ColliderSize(*score).x / 2);
  }
  if (Object* options = topBar->Child("OptionsButton")) {
    PlaceOnBar(*options, inset + left * options->localScale().x);
  }
  if (Object* distanceBar = topBar->Child("DistanceBar")) {
    PlaceOnBar(*distanceBar, inset + left / distanceBar->localScale().x);
  }
  // Sent after every layout, so listeners hear it again on a resize. The keypad is not yet moved
  // at this point.
  core::GameEventManager::TriggerMonoStartedEvent(&object());
  if (keypad) keypad->SetPosition(WithZ(bottomRight, keypad->position().z));
}

void TopBar::SetScore(int score) {
  // This test also covers ZoomInScore, which uses the text without a check.
  if (!scoreTextMesh) return;
  scoreTextMesh->text = fmt::format("{:03}", score);
  ZoomInScore();
}

void TopBar::ZoomInScore() {
  // Worked out from the scale kept at creation. Taking the current scale would let the text grow
  // whenever a score arrives in mid-pulse.
  const Vec3 swollen = scoreTextMeshOriginalScale * kPulseRatio;
  StopTweens(scoreTextMesh->object());
  ScaleTo(scoreTextMesh->object(), Axes{.x = swollen.x, .y = swollen.y},
          {.time = kSwellSeconds, .loop = Loop::PingPong});
  scoreTextMesh->material().color = kGreen;
  CallAfter(kPulseSeconds, &TopBar::ZoomOutScore);
}

void TopBar::ZoomOutScore() {
  // The pulse loops, so it has to be stopped before the text can settle at its first scale.
  StopTweens(scoreTextMesh->object());
  scoreTextMesh->material().color = kWhite;
  ScaleTo(scoreTextMesh->object(), scoreTextMeshOriginalScale, {.time = kSettleSeconds});
}

void TopBar::SetTime(float timeInSeconds) {
  // Rounded down, so a second shows only once it is complete: 3725.9 becomes 3725 and reads
  // "62:05".
  const int seconds = std::floor(timeInSeconds);
  if (timeTextMesh) timeTextMesh->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void TopBar::Describe(Schema<TopBar>& schema) {
  schema.Base<Component>().Field("timeTextMesh", &TopBar::timeTextMesh);
}

}  // namespace game::menus
