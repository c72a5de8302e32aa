/*
 * Positions the parts of the top bar from the edges of the safe area, converted to world
 * coordinates through the camera. OnCreated must find the camera and the options button first,
 * since AdjustPosition uses both unchecked. The layout also works out a shown and a hidden place
 * for the bar, and ShowBar and HideBar move it between them.
 */
#include "ui/bars/game_ui.h"

#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "ui/sections/screen_controller.h"

namespace game::ui {
namespace {

constexpr float kTvMarginUnits = 1.5f;
/// The clock hangs from a parent this far above the top edge.
constexpr float kTimerParentUnits = 1000;
constexpr float kTvTimerY = -998.0875f;

// In heights of the options button.
constexpr float kTimerDrop = 0.6375f;
constexpr float kBarDrop = 0.1f;
constexpr float kBarClearance = 2;

constexpr float kLeftEdge = -0.5f;
constexpr float kMiddle = 0;
constexpr float kRightEdge = 0.5f;

}  // namespace

void GameUI::OnCreated() {
  cameraObject = Find<Camera>("GUICamera");
  optionsButton = Find<BoxCollider>("OptionsButton");
  for (const char* required : {"Timer", "BallStat", "LevelText", "Bar"}) {
    // A missing part is only logged; the layout skips it.
    if (!Part(required)) LogError("GameUI needs an object {} with a box collider", required);
  }
  AdjustPosition();
}

void GameUI::OnLateFrame() {
  // AdjustPosition stores the area it used, so the layout runs once for each change.
  if (Screen::safeArea() != lastSafeArea_) AdjustPosition();
}

void GameUI::AdjustPosition() {
  lastSafeArea_ = Screen::safeArea();
  // Has to come before the conversions below, whose results depend on the camera's fit.
  FitToDesignAspect(cameraObject);
  const Rect safe = Screen::safeArea();
  const Vec3 centerTop = cameraObject->ScreenToWorld({Screen::width() / 2, safe.top()});
  const float left = cameraObject->ScreenToWorld({safe.x, safe.top()}).x;
  const float right = cameraObject->ScreenToWorld({safe.right(), safe.top()}).x;
  const bool isTV = core::Util::isTV();
  const Vec3 size = optionsButton->size;
  const float margin = isTV ? kTvMarginUnits : size.x / 2;

  Object& options = optionsButton->object();
  // Set first, because parts below are measured from this button. Off a TV, with right = 10 and a
  // width of 2, its middle lands at 10 - 1 - 1 = 8.
  options.SetLocalPosition({right - size.x / 2 - margin, options.localPosition().y, 0});
  // With a button 2 high, the clock off a TV gets y = -1000 - 1.275, which is 1.275 below the top
  // edge.
  Place("Timer", left + margin, kLeftEdge,
        isTV ? kTvTimerY : -kTimerParentUnits - kTimerDrop * size.y);
  Place("GoalStat", centerTop.x, kMiddle);
  Place("ScoreStat", centerTop.x, kMiddle);
  Place("SuperBall", options.position().x - size.x, kRightEdge);
  Place("BallStat", left + margin, kLeftEdge);
  Place("LevelText", options.position().x - size.x / 2, kRightEdge);
  if (const BoxCollider* help = Part("HelpPopup")) {
    Object& popup = help->object();
    // Unlike Place, this sets a world position and allows for scale: a popup 4 wide at scale 0.5
    // has its middle at left + 1.
    popup.SetPosition(WithX(popup.position(), left + help->size.x / 2 * popup.localScale().x));
  }
  if (const BoxCollider* bar = Part("Bar")) {
    Log("offsetY=0");
    barVisiblePosition = {bar->object().position().x, centerTop.y - kBarDrop * size.y,
                          cameraObject->object().position().z};
    // The top edge's y is part of the offset. With the top at 5 and a button 1 high, the bar shows
    // at 4.9 and hides at 4.9 + 7 = 11.9.
    barHiddenPosition = barVisiblePosition + kUp * (centerTop.y + kBarClearance * size.y);
  }
  // A hidden bar is not moved here, and takes its new place at the next ShowBar or HideBar.
  if (isVisible) ShowBar();
}

BoxCollider* GameUI::Part(std::string_view partName) {
  // The map keeps a view of the name, not a copy, so callers must pass text that lives as long as
  // the map, such as literals.
  Handle<BoxCollider>& part = parts_[partName];
  if (!part) part = Find<BoxCollider>(partName);
  if (part) part->SetEnabled(false);
  return part;
}

void GameUI::Place(std::string_view partName, float x, float anchor, std::optional<float> y) {
  const BoxCollider* part = Part(partName);
  if (!part) return;
  Object& placed = part->object();
  // For a part 4 wide, an anchor of -0.5 puts the middle at x + 2 and so the left edge at x.
  placed.SetLocalPosition({x - anchor * part->size.x, y.value_or(placed.localPosition().y), 0});
}

void GameUI::ShowBar() {
  isVisible = true;
  MoveBar(barVisiblePosition, true);
}

void GameUI::HideBar(bool shouldTween) {
  isVisible = false;
  MoveBar(barHiddenPosition, shouldTween);
}

void GameUI::MoveBar(Vec3 position, bool shouldTween) {
  const BoxCollider* bar = Part("Bar");
  if (!bar) return;
  // A tween still under way would go on pulling the bar towards its former target.
  StopTweens(bar->object());
  shouldTween ? MoveTo(bar->object(), position) : bar->object().SetPosition(position);
}

void GameUI::HideAfterWin() {
  SetActiveIfPresent(Find("Timer"), false);
  SetActiveIfPresent(Find("TileStat"), false);
  HideBar(true);
}

float GameUI::GetTopPos() const {
  const float bottomEdge = optionsButton->object().position().y - optionsButton->size.y / 2;
  return cameraObject->WorldToScreen({0, bottomEdge, 0}).y;
}

void GameUI::PlayButtonClickSound() { core::PlayClickSound(); }

void GameUI::Describe(Schema<GameUI>& schema) {
  schema.Base<Component>().Method("PlayButtonClickSound", &GameUI::PlayButtonClickSound);
}

}  // namespace game::ui
