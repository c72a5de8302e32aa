/*
 * Surrounds a running game with its pause, dialogs, help and music, and links them through the
 * event bus. OnCreated finds the dialogs, subscribes and joins the start barrier; OnBegin reports
 * this object as started, and the barrier's event is turned into GameStart. Keys and buttons
 * mostly trigger bus events, which come back to Pause and Unpause, where the flag isPaused and the
 * remembered time scale are kept. The win board at the end is separate and only ties a particle
 * effect to its own sliding.
 */
#include "screens/game_screen_controller.h"

#include "core/game_event_manager.h"
#include "core/level_manager.h"
#include "core/music_manager.h"
#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "mahjong/board/board_screen_controller.h"
#include "screens/title/title_boards.h"
#include "ui/buttons/key_presses.h"

namespace game::screens {
namespace {

using core::GameEventManager;
using core::LevelManager;
using mahjong::BoardScreenController;

/// How much further a television's camera sees, above and below, than the scene says.
constexpr float kTvMarginUnits = 1.2f;
constexpr float kLostDialogDelaySeconds = 1;

// ShowTutorial writes this key and ShowOneTimeOnlyTutorial reads it; the section "Intro" gives
// "hasSeenTutorial_Intro". Another format would make tutorials that were already seen appear
// again.
std::string TutorialKey(std::string_view section) {
  return fmt::format("hasSeenTutorial_{}", section);
}

// Dialogs are optional, so a missing one counts as not shown and callers need no null check of
// their own.
bool IsShown(const ui::SectionController* dialog) { return dialog && dialog->IsVisible(); }

}  // namespace

void GameScreenController::OnCreated() {
  using Game = GameScreenController;
  instance = this;
  tutorialDialogController = Find<ui::TutorialDialogsController>();
  lostLevelDialogController = Find<ui::LostLevelDialogController>();
  endLevelDialogController = Find<ui::EndLevelDialogController>();
  // What the scene has set wins; the lookup only fills a gap. The same holds for the camera below.
  if (!optionsDialogController) optionsDialogController = Find<ui::OptionsDialogController>();
  if (!guiCamera) guiCamera = Find<Camera>("GUICamera");

  // Joins the barrier while objects are being created, so that the game cannot start before
  // OnBegin has reported this object.
  GameEventManager::AddMonoObjectStartedToWaitFor(&object());
  GameEventManager::MonoAllObjectWaitingHadBeenStarted.Add(
      this, &Game::OnMonoAllObjectWaitingHadBeenStarted);
  GameEventManager::MonoStarted.Add(this, &Game::OnMonoStartedEvent);
  GameEventManager::GameStart.Add(this, &Game::GameStart);
  GameEventManager::GameOverLost.Add(this, &Game::GameOverLost);
  GameEventManager::GameOverWin.Add(this, &Game::GameOverWin);
  GameEventManager::GamePause.Add(this, &Game::GamePause);
  GameEventManager::GameUnpause.Add(this, &Game::GameUnpause);

  // The orthographic size is half the height of the view, so adding 1.2 shows 1.2 units more at
  // each edge, 2.4 in all.
  if (core::Util::isTV()) Camera::Main()->orthographicSize += kTvMarginUnits;
  AdjustPositions();
}

void GameScreenController::OnBegin() {
  // Gives Unpause and F2 a scale to go back to, even if no pause has noted one yet.
  mOriginalTimeScale = Time::scale();
  Time::SetTargetFrameRate(LevelManager::targetFrameRate);
  if (auto question = Find<ui::YesNoDialogController>()) question->SlideToHide();
  if (auto sounds = core::SoundFxManager::GetInstance()) sounds->StopAllSounds();
  Log("touchCount={}", Input::touches().size());
  Log("levelNo={}", LevelManager::levelNo);
  HideOptions();
  SetActiveIfPresent(pausedText = Find("PausedText"), false);
  SetUpUnpauseButton();

  // GameStart calls Unpause, which uses the paused text and the unpause button. Both are therefore
  // looked up before this object reports that it has started.
  GameEventManager::TriggerMonoStartedEvent(&object());
  StartMusic();
  SetupAds();
  HideBannerAd();
  GameEventManager::TriggerGameInitialize();
}

void GameScreenController::SetUpUnpauseButton() {
  unpauseButton = Find<ui::GGUIButton>("UnpauseButton");
  if (!unpauseButton) return;
  unpauseButton->OnPressDelegate.Add(this, &GameScreenController::OnUnpauseButtonClicked);
  // The button covers the whole screen, so while it is enabled a press anywhere resumes the game.
  // It starts disabled.
  unpauseButton->position = {0, 0, Screen::size().x, Screen::size().y};
  unpauseButton->SetEnabled(false);
}

// The scene's own clip comes first, then a random piece from the manager's list. With neither, or
// without a music manager, whatever is playing is left alone.
void GameScreenController::StartMusic() {
  core::MusicManager* music = core::MusicManager::GetInstance();
  if (!music) return;
  if (musicAudioClip) {
    music->SwapMusic(musicAudioClip);
  } else if (!music->levelMusic.empty()) {
    const int index = Random().Int(0, music->levelMusic.size());
    Log("musicIndex={}", index);
    music->SwapMusic(music->levelMusic[index]);
  }
}

void GameScreenController::OnDeactivated() {
  using Game = GameScreenController;
  GameEventManager::MonoStarted.Remove(this, &Game::OnMonoStartedEvent);
  GameEventManager::GameStart.Remove(this, &Game::GameStart);
  GameEventManager::GameOverLost.Remove(this, &Game::GameOverLost);
  GameEventManager::GamePause.Remove(this, &Game::GamePause);
  GameEventManager::GameUnpause.Remove(this, &Game::GameUnpause);
}

void GameScreenController::OnRemoved() {
  GameEventManager::RemoveAllDelegates();
  // A scene that is loaded directly would otherwise stand still, with no key to start it.
  if (Time::scale() == 0) Time::SetScale(1);
}

void GameScreenController::AdjustPositions() {
  ui::FitToDesignAspect();
  ScreenController::AdjustPositions();
}

// Keys and buttons

void GameScreenController::OnFrame() {
  ScreenController::OnFrame();
  HandlePauseKeys();
  HandleBackKeys();
}

// F1 goes through the bus first, so that Pause can note the time scale while time still runs, and
// only then stops time. F2 sets the scale itself as well, because Unpause does so only if a pause
// was noted.
void GameScreenController::HandlePauseKeys() {
  if (Input::Pressed(Key::F1)) {
    GameEventManager::TriggerGamePause();
    // A scale of 0 is never remembered. With time at 1, the first F1 stores 1 and sets 0; a second
    // F1 finds 0 and keeps the 1, so F2 can still resume.
    if (Time::scale() > 0) mOriginalTimeScale = Time::scale();
    Time::SetScale(0);
    SetActiveIfPresent(pausedText, true);
  } else if (Input::Pressed(Key::F2)) {
    GameEventManager::TriggerGameUnpause();
    Time::SetScale(mOriginalTimeScale);
  }
}

// Decides who gets a back or menu press, in order of precedence: an open help or question keeps
// it, then the tutorial is closed by it, and last it toggles the options. The press is asked for
// only once it is known to belong here, so takePress stays the last condition of each test.
void GameScreenController::HandleBackKeys() {
  const auto takePress = [] { return ui::TakeBackPress() || Input::MenuPressed(); };
  if (BoardScreenController::isHelpDialogVisible || IsQuestionOpen()) return;
  if (IsShown(tutorialDialogController)) {
    if (takePress()) tutorialDialogController->Hide();
    // Returns even without a press, so the options cannot be toggled while a tutorial is open.
    return;
  }
  // Once the game is decided, or an end dialog is up, the back key no longer opens the options.
  const bool isOver = GameEventManager::state == GameEventManager::GameStateGameOverWin ||
                      IsShown(endLevelDialogController) || IsShown(lostLevelDialogController);
  if (!optionsDialogController || isOver || !takePress()) return;
  const bool wasShown = optionsDialogController->IsVisible();
  if (wasShown) GameEventManager::TriggerGameUnpause();
  optionsDialogController->Show(!wasShown);
}

// Buttons are told apart by object name, so renaming one in a scene cuts it off from its action.
// Every click goes on to the base class afterwards, whether a name matched or not.
void GameScreenController::HandleButtonClick(ui::GenericButton& button) {
  const std::string& name = button.name();
  if (name == "BackButton") {
    // Leaves by the scene hand-over, whereas "QuitButton" loads the title directly.
    core::HandOverTo("TitleScene");
  } else if (name == "ContinueLevelButton") {
    ++LevelManager::levelNo;
  } else if (name == "OptionsButton" && optionsDialogController) {
    optionsDialogController->Show(true);
    GameEventManager::TriggerGamePause();
  } else if (name == "HelpButton") {
    ShowHelp();
  } else if (name == "QuitButton") {
    Scenes::Load("TitleScene");
  }
  ScreenController::HandleButtonClick(button);
}

void GameScreenController::OnExitButtonClicked() {
  Log("OnExitButtonClicked");
  core::Util::CustomApplicationQuit();
}

// Pausing

void GameScreenController::Pause() {
  Log("GameScreenController::Pause");
  // A pause that is already noted is not noted again, so several sources may call this in a row
  // and one Unpause ends them all.
  if (std::exchange(isPaused, true)) return;
  // OnUnpauseButtonClicked may have switched this component off.
  SetEnabled(true);
  if (Time::scale() > 0) mOriginalTimeScale = Time::scale();
}

void GameScreenController::Unpause() {
  Log("GameScreenController::Unpause mOriginalTimeScale={}", mOriginalTimeScale);
  if (unpauseButton) unpauseButton->SetEnabled(false);
  SetActiveIfPresent(pausedText, false);
  // The scale is put back only if a pause was noted. GameStart, GameOverWin and ShowGameLostScreen
  // call this without knowing whether there was one, and must not change the speed of a running
  // game.
  if (std::exchange(isPaused, false)) Time::SetScale(mOriginalTimeScale);
}

void GameScreenController::OnUnpauseButtonClicked() {
  Unpause();
  if (GameEventManager::state == GameEventManager::GameStatePlaying) SetEnabled(false);
}

// The help and the dialogs

void GameScreenController::ShowHelp() {
  HelpBoardController* help = Find<HelpBoardController>();
  if (!help) {
    if (!helpBoard) return;
    help = Instantiate(*helpBoard).Get<HelpBoardController>();
    // Only a board made here switches this camera off, since the template brings its own.
    SetActiveIfPresent(guiCamera, false);
  }
  // HandleBackKeys ignores presses while this is set; OnHelpScreenClosed clears it and turns the
  // camera on again.
  BoardScreenController::isHelpDialogVisible = true;
  help->HideAcknowledgementButton();
  help->object().SetPosition({});
}

void GameScreenController::OnHelpScreenClosed() {
  BoardScreenController::isHelpDialogVisible = false;
  SetActiveIfPresent(guiCamera, true);
}

void GameScreenController::HideOptions() {
  // Hiding one that is hidden would clear the flags of whichever dialog is open instead.
  if (IsShown(optionsDialogController)) optionsDialogController->Show(false);
}

void GameScreenController::YesNoDialogClosed() { core::HandOverTo("TitleScene"); }

void GameScreenController::ShowTutorial(const std::string& section) {
  // The section counts as seen from the moment it is asked for, before it is known whether there
  // is a dialog to show it.
  Preferences::SetInt(TutorialKey(section), 1);
  if (!tutorialDialogController) return;
  tutorialDialogController->Show(true, false, section);
  Pause();
}

void GameScreenController::ShowOneTimeOnlyTutorial(const std::string& section) {
  // The value is 0 until ShowTutorial has stored a 1.
  if (Preferences::GetInt(TutorialKey(section)) == 0) ShowTutorial(section);
}

// Ends any pause and closes the options first, so that neither is left over when the lost-level
// dialog appears.
void GameScreenController::ShowGameLostScreen() {
  Log("GameScreenController::ShowGameLostScreen");
  Unpause();
  HideOptions();
  CallAfter(kLostDialogDelaySeconds, &GameScreenController::ShowLostLevelDialogAfterDelay);
}

void GameScreenController::ShowLostLevelDialogAfterDelay() {
  SetActiveIfPresent(Find("OptionsButton"), false);
  if (lostLevelDialogController) lostLevelDialogController->Show(true, false);
}

void GameScreenController::HideKeypadButtons() { SetActiveIfPresent(Find("KeypadButtons"), false); }

// The event bus

void GameScreenController::GameStart() {
  Unpause();
  // Each of the four texts may be missing from a scene.
  for (Text* text : {scoreText, scoreTextShadow, coinText, coinTextShadow}) {
    if (text) text->SetEnabled(true);
  }
}

void GameScreenController::GameOverWin() {
  HideKeypadButtons();
  HideOptions();
  SetActiveIfPresent(Find("OptionsButton"), false);
  Unpause();
}

// The bus's side of a pause: F1 and the options button trigger the event, and it arrives here.
void GameScreenController::GamePause() {
  Log("GameScreenController::GamePause");
  Pause();
}

void GameScreenController::GameUnpause() {
  Log("GameScreenController::GameUnpause");
  Unpause();
}

void GameScreenController::OnMonoStartedEvent(Object* started) {
  Log("onMonoStartedEvent {}", started ? started->name() : "");
}

// The last step of the barrier: when all awaited objects have started, this sends out the event
// that reaches GameStart above.
void GameScreenController::OnMonoAllObjectWaitingHadBeenStarted(Object*) {
  GameEventManager::TriggerGameStart();
}

void GameScreenController::Describe(Schema<GameScreenController>& schema) {
  using Game = GameScreenController;
  // Scene data refers to members by these strings, so they have to stay as they are when a member
  // is renamed.
  schema.Base<ScreenController>()
      .Field("helpBoard", &Game::helpBoard)
      .Field("guiCamera", &Game::guiCamera)
      .Field("optionsDialogController", &Game::optionsDialogController)
      .Field("scoreText", &Game::scoreText)
      .Field("scoreTextShadow", &Game::scoreTextShadow)
      .Field("coinText", &Game::coinText)
      .Field("coinTextShadow", &Game::coinTextShadow)
      .Method("YesNoDialogClosed", &Game::YesNoDialogClosed)
      .Method("ShowTutorial", &Game::ShowTutorial)
      .Method("ShowGameLostScreen", &Game::ShowGameLostScreen);
}

// The win board

void WinBoardController::OnBegin() {
  // The effect is optional, and is stopped here so that it waits for Show.
  const Object* effect = core::Util::FindInChildren(object(), "Particle");
  particle = effect ? effect->Get<ParticleSystem>() : nullptr;
  if (particle) particle->Stop();
}

void WinBoardController::Show() {
  SlidingBoard::Show();
  if (particle) particle->Play();
}

void WinBoardController::Hide() {
  SlidingBoard::Hide();
  if (particle) particle->Stop();
}

void WinBoardController::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() == "HomeButton") ShowInterstitial();
}

}  // namespace game::screens
