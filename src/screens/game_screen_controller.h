// GameScreenController: what surrounds any game while it is played, and its pause and win boards.
//
// It starts the game through the event bus's barrier, picks the music, keeps the banner away,
// pauses on F1 and resumes on F2, and opens the options dialog, the help and the tutorials. Every
// object and dialog that it looks for is optional.
#pragma once

#include <string>

#include "engine/render/particle_system.h"
#include "screens/sliding_board.h"
#include "ui/buttons/ggui_button.h"
#include "ui/dialogs/end_level_dialog_controller.h"
#include "ui/dialogs/in_game_dialogs.h"
#include "ui/dialogs/message_dialogs.h"

namespace game::screens {

class GameScreenController : public ui::ScreenController {
 public:
  /// The one that was created last.
  static inline auto& instance = ProcessWide<Handle<GameScreenController>>();

  /// The template of the help, which has to bring a camera of its own.
  Handle<Object> helpBoard;
  /// The camera of "GUICamera" unless set. It is off while the help is shown.
  Handle<Camera> guiCamera;
  /// The scene's unless set.
  Handle<ui::OptionsDialogController> optionsDialogController;
  /// Enabled when the game starts.
  Handle<Text> scoreText, scoreTextShadow, coinText, coinTextShadow;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  /// From then on it hears only of the win, even if it is enabled again.
  void OnDeactivated() override;
  void OnRemoved() override;
  void AdjustPositions() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  /// Notes the pause and the time scale, but leaves the time running.
  void Pause();
  void Unpause();
  void OnUnpauseButtonClicked();

  void OnHelpScreenClosed();
  void YesNoDialogClosed();
  /// `section` names a page of the tutorial dialog. That it has been seen is stored.
  void ShowTutorial(const std::string& section);
  void ShowOneTimeOnlyTutorial(const std::string& section);
  /// The lost-level dialog follows a second later.
  void ShowGameLostScreen();
  void HideKeypadButtons();
  void OnExitButtonClicked();
  void OnAdColonyVideoFinished(bool /*isFinished*/) { Log("On Video Finished"); }

  static void Describe(Schema<GameScreenController>& schema);

 private:
  // From the event bus
  void GameStart();
  void GameOverWin();
  void GameOverLost() { Log("GameScreenCOntroller::GameOverLost"); }
  void GamePause();
  void GameUnpause();
  void OnMonoStartedEvent(Object* started);
  void OnMonoAllObjectWaitingHadBeenStarted(Object*);

  void SetUpUnpauseButton();
  void StartMusic();
  void HandlePauseKeys();
  void HandleBackKeys();
  void ShowHelp();
  void HideOptions();
  void ShowLostLevelDialogAfterDelay();

  Handle<ui::GGUIButton> unpauseButton;
  Handle<Object> pausedText;
  Handle<ui::LostLevelDialogController> lostLevelDialogController;
  Handle<ui::EndLevelDialogController> endLevelDialogController;
  Handle<ui::TutorialDialogsController> tutorialDialogController;
};

/// Shown and hidden by its scene, as is the win board.
class PauseBoardController : public SlidingBoard {
 public:
  void HandleButtonClick(ui::GenericButton&) override {}
};

/// Plays the effect "Particle" while it is shown. "HomeButton" asks for a full-screen ad.
class WinBoardController : public SlidingBoard {
 public:
  void OnBegin() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  void Show() override;
  void Hide() override;
  void ShowWithoutTween() override { CenterBoard(object()); }

 private:
  float dropUnits() const override { return 120; }

  Handle<ParticleSystem> particle;
};

}  // namespace game::screens
