/*
 * Turns presses into clicks, messages, scene loads and opened links. A press arrives through
 * OnPress, from the pointer or from VPKButtonMenu, which sends it to its current entry. The
 * loading and link buttons run as routines, so their click sounds first and the action follows
 * after the delay. The menu keeps its place in currentButton, and UpdateSelection brings the
 * highlight into line with it.
 */
#include "effects/kit/buttons.h"

#include <algorithm>

#include "core/sound_fx_manager.h"
#include "effects/kit/wait.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"

namespace game::effects::VPK {
namespace {

// Counted by frame and not by Time::delta(), so the menu's pace follows the frame rate and ignores
// the time scale.
constexpr float kMenuDelayPerFrame = 0.05f;

bool IsPhone() {
  const std::string platform = Application::platform();
  return platform == "Android" || platform == "iOS" || platform == "Windows Phone";
}

bool WentDown(std::string_view button) { return !button.empty() && Input::ButtonPressed(button); }

}  // namespace

void VPKButton::ClickAsEffect() const {
  if (soundSource && soundSource->Get<AudioSource>()) core::PlaySound(soundClick);
}

void VPKButton::ClickOnSource() const {
  if (!soundSource) return;
  if (auto source = soundSource->Get<AudioSource>()) source->PlayOneShot(soundClick);
}

void VPKButton::Describe(Schema<VPKButton>& schema) {
  schema.Field("soundClick", &VPKButton::soundClick).Field("soundSource", &VPKButton::soundSource);
}

void VPKButtonFunction::OnFrame() {
  if (WentDown(buttonName)) ExecuteFunction();
}

void VPKButtonFunction::ExecuteFunction() {
  ClickAsEffect();
  // The click has sounded by now, so a button without a target or a function name still clicks.
  if (functionTarget && !functionName.empty()) {
    functionTarget->SendRequired(functionName, functionParameter);
  }
}

void VPKButtonFunction::Describe(Schema<VPKButtonFunction>& schema) {
  schema.Base<VPKButton>()
      .Field("buttonName", &VPKButtonFunction::buttonName)
      .Field("functionTarget", &VPKButtonFunction::functionTarget)
      .Field("functionName", &VPKButtonFunction::functionName)
      .Field("functionParameter", &VPKButtonFunction::functionParameter)
      .Method("ExecuteFunction", &VPKButtonFunction::ExecuteFunction);
}

Routine VPKButtonLoadLevel::LoadLevel() {
  ClickAsEffect();
  // Has to come before the wait: the delay runs in game time, so at a scale of 0 it would not end
  // and the scene would not load.
  Time::SetScale(1);
  co_await WaitASec(delay);
  if (!levelName.empty()) Scenes::Load(levelName);
}

void VPKButtonLoadLevel::Describe(Schema<VPKButtonLoadLevel>& schema) {
  schema.Base<VPKButton>()
      .Field("levelName", &VPKButtonLoadLevel::levelName)
      .Field("delay", &VPKButtonLoadLevel::delay);
}

Routine VPKButtonOpenURL::OpenUrl() {
  ClickOnSource();
  co_await WaitASec(delay);
  if (!urlName.empty()) Application::OpenLink(urlName);
}

void VPKButtonOpenURL::Describe(Schema<VPKButtonOpenURL>& schema) {
  schema.Base<VPKButton>()
      .Field("urlName", &VPKButtonOpenURL::urlName)
      .Field("delay", &VPKButtonOpenURL::delay);
}

void VPKButtonMenu::OnBegin() {
  if (IsPhone()) SetEnabled(false);
}

void VPKButtonMenu::OnFrame() {
  if (!isInFocus || menuButtons.empty()) return;
  // Moving comes before confirming, so when both fall in one frame the newly chosen button is the
  // one pressed.
  if (!navigateAxis.empty()) Navigate();
  if (WentDown(confirmButton) && current()) current()->Notify(&Component::OnPress);
}

void VPKButtonMenu::Navigate() {
  // Runs down even while the axis is at rest, so a move after a long enough rest is taken at once.
  if (buttonDelayCount > 0) buttonDelayCount -= kMenuDelayPerFrame;
  const float axis = Input::Axis(navigateAxis);
  if (buttonDelayCount > 0 || axis == 0) return;

  const int count = static_cast<int>(menuButtons.size());
  const int wanted = currentButton + (axis < 0 ? 1 : -1);
  // Adding count keeps the remainder from going negative: with three buttons, a step back from 0
  // gives (-1 + 3) % 3 = 2, and a step on from 2 gives (3 + 3) % 3 = 0. Without looping, a step
  // past either end stays there.
  currentButton = loopMenu ? (wanted + count) % count : std::clamp(wanted, 0, count - 1);
  buttonDelayCount = buttonDelay;
  UpdateSelection();
}

Object* VPKButtonMenu::current() const {
  const bool isListed = currentButton >= 0 && currentButton < std::ssize(menuButtons);
  return isListed ? menuButtons[currentButton].get() : nullptr;
}

void VPKButtonMenu::UpdateSelection() {
  // The old sprite gets its colour back before the new one's is read. When both are the same
  // sprite, the other order would store selectColor as its own colour and the highlight would
  // stick.
  if (highlighted_) highlighted_->color = defaultColor;
  highlighted_ = current() ? current()->GetInChildren<SpriteRenderer>() : nullptr;
  if (highlighted_) defaultColor = std::exchange(highlighted_->color, selectColor);
}

void VPKButtonMenu::Describe(Schema<VPKButtonMenu>& schema) {
  schema.Field("isInFocus", &VPKButtonMenu::isInFocus)
      .Field("menuButtons", &VPKButtonMenu::menuButtons)
      .Field("currentButton", &VPKButtonMenu::currentButton)
      .Field("selectColor", &VPKButtonMenu::selectColor)
      .Field("navigateAxis", &VPKButtonMenu::navigateAxis)
      .Field("confirmButton", &VPKButtonMenu::confirmButton)
      .Field("buttonDelay", &VPKButtonMenu::buttonDelay)
      .Field("loopMenu", &VPKButtonMenu::loopMenu)
      .Method("UpdateSelection", &VPKButtonMenu::UpdateSelection)
      .Method("GetInFocus", &VPKButtonMenu::GetInFocus)
      .Method("GetOutOfFocus", &VPKButtonMenu::GetOutOfFocus);
}

}  // namespace game::effects::VPK
