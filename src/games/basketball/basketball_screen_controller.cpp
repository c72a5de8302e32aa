/*
 * Runs the screen around a basketball game: it moves the game between its states and answers keys,
 * buttons and dialogs. AfterControllerBaseStarted puts up the start panel, StartPlay opens play
 * and spawns a ball, togglePause halts and resumes it, and Complete closes it. The last three
 * change gameState and isPlaying together, and togglePause relies on that. The options board takes
 * another path: it pauses through GameEventManager and leaves gameState as it was, so code that
 * takes throws must ask isCourtCovered as well.
 */
#include "games/basketball/basketball_screen_controller.h"

#include "core/game_event_manager.h"
#include "core/level_manager.h"
#include "core/music_manager.h"
#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "effects/kit/wait.h"
#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "games/basketball/adaptive_camera.h"
#include "games/basketball/menu_shell.h"
#include "games/basketball/modes/controller_zone.h"
#include "games/basketball/modes/mode_kit.h"
#include "games/basketball/shooter.h"
#include "mahjong/current_game_settings.h"
#include "mahjong/tiles/particle_cues.h"
#include "ui/buttons/key_presses.h"

namespace game::basketball {
namespace {

using core::GameEventManager;

constexpr float kPlayTimeScale = 1.5f;
constexpr int kPlayFramesPerSecond = 60;
constexpr float kUnsetSoundVolume = 0.5f;
constexpr float kUnsetMusicVolume = 1;
constexpr float kOptionsSlideSeconds = 1;
constexpr float kStartMessageSeconds = 0.5f;
constexpr float kCheerDelaySeconds = 0.5f;

void StopMusic() {
  if (auto music = core::MusicManager::GetInstance()) music->StopMusic();
}

}  // namespace

void BasketballScreenController::OnCreated() {
  gameUI = Find<ui::GameUI>();
  optionsButton = Find("OptionsButton");
  endLevelDialogController = Find<ui::EndLevelDialogController>();
  SetActiveIfPresent(waveMessageObject, false);
  optionsDialogController = Find<ui::OptionsBoardController>();
  if (optionsDialogController) optionsDialogController->isDuringGame = true;
  messagePopup = Find<ui::MessageDialogController>("MessagePopupDialog");
  SetActiveIfPresent(Find("TutorialPopupDialog"), false);
  winParticleSystem = Find<ParticleSystem>("WinParticleSystem");
  SetActiveIfPresent(winParticleSystem, false);

  data = this;
  // Set whenever the screen is created, which also undoes the 0 that togglePause leaves if a
  // paused game is restarted.
  Time::SetScale(kPlayTimeScale);
  shooter = Find<Shooter>("Shooter");
}

void BasketballScreenController::OnActivated() {
  GameEventManager::GameOverWin.Add(this, &BasketballScreenController::OnGameOver);
}

void BasketballScreenController::OnDeactivated() {
  GameEventManager::GameOverWin.Remove(this, &BasketballScreenController::OnGameOver);
}

void BasketballScreenController::OnBegin() {
  if (optionsDialogController) {
    optionsDialogController->Hide();
    optionsDialogController->ShowStoredVolumes(kUnsetSoundVolume, kUnsetMusicVolume);
  }
  shooter->inverseAim = Preferences::GetInt("inverseAim") == 1;
}

void BasketballScreenController::OnFrame() {
  if (AdaptiveCamera::extraMode && maxHeightTxt && shooter->currentBall) {
    // Once a ball has climbed well past its start, maxHeight holds half its greatest height, so a
    // rise to 15 units shows as 7.50 M.
    maxHeightTxt->text = fmt::format("{:.2f} M", shooter->currentBall->maxHeight);
  }
  if (hasScreenSizeChanged()) AdjustPositions();
  if (ui::TakeBackPress()) HandleBackKey();
  // The menu key opens the board but does not close it, and unlike OpenOptions it leaves the
  // message popup where it is.
  if (Input::MenuPressed() && isCourtOnTop()) ShowOptionsBoard();
}

bool BasketballScreenController::isCourtOnTop() const {
  // A lost zone shows its results without leaving InGame.
  return gameState == State::InGame && !areResultsUp();
}

bool BasketballScreenController::areResultsUp() const {
  return endLevelDialogController && endLevelDialogController->isVisible;
}

bool BasketballScreenController::isCourtCovered() const {
  // Not the pause of the bus alone: anything may raise its unpause while the board is up.
  return areResultsUp() || (optionsDialogController && optionsDialogController->IsVisible());
}

void BasketballScreenController::OnGameOver() {
  if (optionsDialogController && optionsDialogController->IsVisible()) HideOptionsBoard();
}

// A live GameController takes the key over entirely. Otherwise the key leaves for the title from
// the start panel, a pause, a finished game or the results, and in open play it opens or closes
// the options board.
void BasketballScreenController::HandleBackKey() {
  if (GameController::data) {
    GameController::data->HandleBackKey();
  } else if (!isCourtOnTop()) {
    core::HandOverTo("TitleScene");
  } else if (optionsDialogController && optionsDialogController->IsVisible()) {
    HideOptionsBoard();
  } else {
    OpenOptions();
  }
}

// Buttons are told apart by name, so renaming one in the scene cuts it off here; a name not listed
// does nothing.
void BasketballScreenController::HandleButtonClick(ui::GenericButton& button) {
  const std::string& clicked = button.name();
  if (clicked == "ZoneCheatButton") {
    if (auto zone = Find<ControllerZone>()) zone->BallCompleted();
  } else if (clicked == "CloseOptionsDialogButton" || clicked == "HelpButton") {
    HideOptionsBoard();
  } else if (clicked == "NextBoardButton") {
    StopMusic();
    if (auto sounds = core::SoundFxManager::GetInstance()) sounds->StopAllSounds();
    core::HandOverTo("LevelSelectScene");
  } else if (clicked == "OptionsButton") {
    OpenOptions();
  } else if (clicked == "RestartButton") {
    core::HandOverTo(Scenes::current());
  } else if (clicked == "QuitButton") {
    StopMusic();
    core::HandOverTo("TitleScene");
  } else if (clicked == "MenuButton") {
    loadMenu();
  }
}

// HideOptionsBoard comes first because it shows the bar, which the next call hides again. The
// state is set before the broadcast, so receivers already see StartUp.
void BasketballScreenController::AfterControllerBaseStarted() {
  HideOptionsBoard();
  gameUI->HideBar(false);
  gameState = State::StartUp;
  Broadcast("ShowStartPanel");
}

// The state and isPlaying are set before the ball is spawned, so the shooter finds play already
// open. extraMode is shared by the whole process and could still be set from an earlier game.
void BasketballScreenController::StartPlay() {
  SetActiveIfPresent(optionsButton, true);
  gameState = State::InGame;
  isPlaying = true;
  shooter->spawnBall(true);
  Broadcast("HideStartPanel");
  AdaptiveCamera::extraMode = false;
}

void BasketballScreenController::Complete() {
  gameState = State::Complete;
  isPlaying = false;
}

void BasketballScreenController::ShowMessage(std::string_view message) {
  if (!waveMessageObject) return;
  waveMessageObject->SetActive(true);
  waveMessageObject->Child<Text>("Text")->text = message;
  const Handle<Animation> animation = waveMessageObject->Get<Animation>();
  // Rewinding lets a message that follows closely on another play from its start.
  animation->Rewind();
  animation->Play();
}

// Reads extraMode rather than flipping anything, so the caller has to set that flag first.
void BasketballScreenController::switchMaxHeightUI() {
  if (maxHeightTxt) maxHeightTxt->object().parent()->SetActive(AdaptiveCamera::extraMode);
}

// Does nothing behind the start panel or after the end. Otherwise it flips isPlaying and derives
// the rest from it: playing gives scale 1.5 and InGame, paused gives 0 and Paused. Resuming at 1
// would leave the game slower than before.
void BasketballScreenController::togglePause() {
  if (gameState == State::Complete || gameState == State::StartUp) return;
  isPlaying = !isPlaying;
  SetActiveIfPresent(pausePanel, !isPlaying);
  Time::SetScale(isPlaying ? kPlayTimeScale : 0);
  gameState = isPlaying ? State::InGame : State::Paused;
}

void BasketballScreenController::Restart() { Scenes::Load(Scenes::current()); }

void BasketballScreenController::loadMenu() {
  // As the menu runs when the game starts there.
  Time::SetScale(1);
  Scenes::Load("Menu");
}

void BasketballScreenController::switchAim() { shooter->inverseAim = !shooter->inverseAim; }

// The reload makes OnBegin read the emptied preferences, so the old volumes and aim do not linger.
void BasketballScreenController::ClearSavedPreferences() {
  Preferences::DeleteAll();
  Restart();
}

void BasketballScreenController::OpenOptions() {
  if (messagePopup) messagePopup->SlideToHide();
  ShowOptionsBoard();
}

void BasketballScreenController::ShowOptionsBoard() {
  if (!optionsDialogController) return;
  // Drops the deactivation left waiting by a recent HideOptionsBoard; otherwise a board closed and
  // quickly reopened would vanish while in use.
  CancelCalls(&BasketballScreenController::DeactivateOptionsDialog);
  gameUI->HideBar(true);
  GameEventManager::TriggerGamePause();
  optionsDialogController->Show();
}

// The object is deactivated a second after Hide, so that the slide can finish. Calling this on a
// closed board still raises the unpause and shows the bar.
void BasketballScreenController::HideOptionsBoard() {
  if (!optionsDialogController) return;
  GameEventManager::TriggerGameUnpause();
  gameUI->ShowBar();
  optionsDialogController->Hide();
  CallAfter(kOptionsSlideSeconds, &BasketballScreenController::DeactivateOptionsDialog);
}

void BasketballScreenController::DeactivateOptionsDialog() {
  SetActiveIfPresent(optionsDialogController, false);
}

void BasketballScreenController::restart() {
  SetActiveIfPresent(mCheatMoveButton, core::LevelManager::DEBUG_MODE);
  SetText(Find<Text>("BallStat/Text"), "");
  SetActiveIfPresent(mLoaderMovieClip, true);
}

Routine BasketballScreenController::ShowStartLevelMessage() {
  ShowMessage("BEGIN");
  co_await effects::VPK::WaitASec(kStartMessageSeconds);
}

void BasketballScreenController::showMessage(std::string_view title, std::string_view message) {
  SetText(mMessageTitleTextField, title);
  SetText(mMessageTextField, message);
  SetActiveIfPresent(mMessageTitleTextField, true);
  SetActiveIfPresent(mMessageTextField, true);
}

void BasketballScreenController::hideMessage() {
  SetActiveIfPresent(mMessageTitleTextField, false);
  SetActiveIfPresent(mMessageTextField, false);
}

// A call books the next one a second later, after cancelling the one pending, so a call from
// outside does not start a second chain. The text comes from the time since the scene loaded, so
// late calls add no drift. Game over ends the chain, and clearing that flag does not restart it:
// this has to be called again.
void BasketballScreenController::UpdateTime() {
  if (mIsGameOver) return;
  SetText(Find<Text>("Timer/Text"), core::Util::GetTimeTextFromSeconds(Time::sinceSceneLoad()));
  CancelCalls(&BasketballScreenController::UpdateTime);
  CallAfter(1, &BasketballScreenController::UpdateTime);
}

// TriggerGameOverWin reaches OnGameOver, which closes an open options board. The cheer waits half
// a second so that the jingle starts alone.
void BasketballScreenController::showGameOverSequence() {
  if (auto settings = mahjong::CurrentGameSettings::instance)
    mahjong::ShowEffect(settings->winParticleSystem);
  mahjong::ShowEffect(winParticleSystem);
  gameUI->HideAfterWin();
  GameEventManager::TriggerGameOverWin();
  core::PlaySound(winJingle);
  CallAfter(kCheerDelaySeconds, &BasketballScreenController::PlayWinCheerSound);
}

void BasketballScreenController::PlayWinCheerSound() { core::PlaySound(winCheerSound); }

void BasketballScreenController::Describe(Schema<BasketballScreenController>& schema) {
  using Screen = BasketballScreenController;
  schema.Base<ScreenController>()
      .Field("waveMessageObject", &Screen::waveMessageObject)
      .Field("pausePanel", &Screen::pausePanel)
      .Field("maxHeightTxt", &Screen::maxHeightTxt)
      .Field("mCheatMoveButton", &Screen::mCheatMoveButton)
      .Field("mLoaderMovieClip", &Screen::mLoaderMovieClip)
      .Field("mMessageTitleTextField", &Screen::mMessageTitleTextField)
      .Field("mMessageTextField", &Screen::mMessageTextField)
      .Field("winCheerSound", &Screen::winCheerSound)
      .Field("winJingle", &Screen::winJingle)
      .Field("gameOverSound", &Screen::gameOverSound)
      .Field("goalSound", &Screen::goalSound)
      .Field("goalClearSound", &Screen::goalClearSound)
      .Field("goalClearSpecialSound", &Screen::goalClearSpecialSound)
      .Field("bonusOpenSound", &Screen::bonusOpenSound)
      .Field("newRecordSound", &Screen::newRecordSound)
      .Method("StartPlay", &Screen::StartPlay)
      .Method("togglePause", &Screen::togglePause)
      .Method("Restart", &Screen::Restart)
      .Method("loadMenu", &Screen::loadMenu)
      .Method("switchAim", &Screen::switchAim)
      .Method("ClearSavedPreferences", &Screen::ClearSavedPreferences);
}

void SmoothFrameRate::OnBegin() { Time::SetTargetFrameRate(kPlayFramesPerSecond); }

}  // namespace game::basketball
