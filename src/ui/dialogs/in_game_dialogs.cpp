/*
 * Runs the options dialog and the tutorial pages over a running game. Showing a tutorial page
 * triggers the pause; the options dialog does not pause by itself. The game resumes before a
 * button's click is handled, or through Hide when a page closes by a tap, the back key or a
 * trigger contact. The options dialog passes sound and music changes to their managers and keeps
 * its toggles in step.
 */
#include "ui/dialogs/in_game_dialogs.h"

#include "core/game_event_manager.h"
#include "core/music_manager.h"
#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "ui/buttons/key_presses.h"
#include "ui/buttons/toggle_button.h"
#include "ui/canvas/ui_events.h"

namespace game::ui {
namespace {

using core::GameEventManager;

constexpr double kReadingSeconds = 1;
constexpr int kImpatientTaps = 2;

bool GoesWithEveryPage(std::string_view name) {
  return name == "DialogBackground" || name == "CloseButton" || name == "CloseIcon" ||
         name == "OptionsButton";
}

}  // namespace

void OptionsDialogController::OnBegin() {
  Log("OptionsDialogController Start");
  // Sends each manager's present state through the setter that the buttons use, so the toggles
  // start out matching it. Without a manager, the toggle stays as the scene has it.
  if (auto music = core::MusicManager::GetInstance()) TurnOnMusic(music->IsOn());
  if (auto sounds = core::SoundFxManager::GetInstance()) TurnOnSound(sounds->IsOn());
  GenericDialogController::OnBegin();
}

void OptionsDialogController::HandleButtonPreClick(GenericButton&) {
  Log("OptionsDialogController::HandleButtonPreClick");
  GameEventManager::TriggerGameUnpause();
}

void OptionsDialogController::HandleButtonClick(GenericButton& button) {
  const std::string& clicked = button.name();
  Log("OptionsDialogController::HandleButtonClick {}", clicked);
  // While a dialog is counted there, a click neither acts nor closes this one.
  if (UIEvents::visibleDialogCount > 0) return;
  // Compares one name, and on a match plays the click, acts and then closes the dialog. The names
  // below all differ, so at most one acts, and an unknown button does nothing.
  const auto on = [&](std::string_view buttonName, const auto& act) {
    if (clicked != buttonName) return;
    core::PlayClickSound();
    act();
    Show(false);
  };
  on("CloseButton", [] {});
  on("QuitButton", [] { core::HandOverTo("TitleScene"); });
  on("RestartButton", [] { Scenes::Load(Scenes::current()); });
  on("TurnOffSoundButton", [this] { TurnOnSound(false); });
  on("TurnOnSoundButton", [this] { TurnOnSound(true); });
  on("TurnOffMusicButton", [this] { TurnOnMusic(false); });
  on("TurnOnMusicButton", [this] { TurnOnMusic(true); });
}

void OptionsDialogController::Show(bool shouldShow) {
  Log("OptionsDialogController Show {} {}", LogText(shouldShow),
      activeButton ? activeButton->name() : "");
  Show(shouldShow, true);
}

void OptionsDialogController::TurnOnSound(bool on) {
  if (auto toggle = object().Child<ToggleButton>("SoundToggle")) toggle->SetIsOn(on);
  if (auto sounds = core::SoundFxManager::GetInstance()) sounds->TurnOn(on);
}

void OptionsDialogController::TurnOnMusic(bool on) {
  if (auto toggle = object().Child<ToggleButton>("MusicToggle")) toggle->SetIsOn(on);
  if (auto music = core::MusicManager::GetInstance()) music->TurnOn(on, true);
}

void SuitPageToDevice(const Object& page) {
  SetActiveIfPresent(page.Child("TV"), core::Util::isTV());
  SetActiveIfPresent(page.Child("NonTV"), !core::Util::isTV());
}

// The base version is not called, so `isReady` stays false and SlideToShow and SlideToHide do
// nothing on this dialog.
void TutorialDialogsController::OnCreated() {
  optionsDialog = Find<OptionsDialogController>("OptionsDialog");
}

void TutorialDialogsController::OnBegin() {
  for (const Object* page : object().children()) SuitPageToDevice(*page);
  Show(false, false, "");
}

void TutorialDialogsController::OnFrame() {
  if (TakeBackPress()) Hide();
}

void TutorialDialogsController::OnRelease() {
  // The tap is counted before the test. A first tap at 0.4 seconds leaves the page open and a
  // second at 0.6 closes it; after one second, the first tap is enough.
  if (++mouseClickCount >= kImpatientTaps || hasBeenSeen()) Hide();
}

void TutorialDialogsController::OnTriggerEnter(Collider&) {
  if (hasBeenSeen()) Hide();
}

bool TutorialDialogsController::hasBeenSeen() const {
  return Time::now() - timeWhenShown > kReadingSeconds;
}

void TutorialDialogsController::HandleButtonPreClick(GenericButton&) {
  Log("TutorialDialogsController::HandleButtonPreClick");
  GameEventManager::TriggerGameUnpause();
}

void TutorialDialogsController::HandleButtonClick(GenericButton& button) {
  Log("TutorialDialogsController HandleButtonClick");
  if (button.name() == "CloseButton" || button.name() == "CloseIcon") {
    Hide();
  } else if (button.name() == "OptionsButton") {
    // Has to come before the options dialog is shown: closing this one afterwards would clear the
    // shared flags that the other had just set.
    Show(false, false, "");
    if (optionsDialog) optionsDialog->Show(true);
  }
}

void TutorialDialogsController::Show(bool shouldShow, bool, std::string_view pageName) {
  Log("TutorialDialogsController::Show {}", LogText(shouldShow));
  SetDialogVisibleFlags(shouldShow);
  // Only showing touches the pause. Whoever closes the page with this method rather than Hide has
  // to see to the resuming.
  if (shouldShow) GameEventManager::TriggerGamePause();
  for (Object* page : object().children()) {
    // For a page "Jump", this leaves "Jump" and the shared children active and turns the other
    // pages off. Hiding turns all of them off.
    page->SetActive(shouldShow && (page->name() == pageName || GoesWithEveryPage(page->name())));
  }
  // Each call starts the reading time and the tap count afresh, also when it only changes the
  // page.
  timeWhenShown = Time::now();
  mouseClickCount = 0;
  object().SetActive(shouldShow);
  ActivateButtonController();
}

void TutorialDialogsController::Hide() {
  // The flags are already down when the game is told to resume.
  Show(false, false, "");
  GameEventManager::TriggerGameUnpause();
}

}  // namespace game::ui
