// BasketballScreenController: the screen of every basketball scene, and the state of its game.
//
// A game goes from StartUp, behind the mode's panel, to InGame, perhaps to Paused and back, and to
// Complete. The modes hear of the first two through the messages "ShowStartPanel" and
// "HideStartPanel". Play runs at one and a half times real time.
#pragma once

#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/text.h"
#include "ui/bars/game_ui.h"
#include "ui/dialogs/end_level_dialog_controller.h"
#include "ui/dialogs/message_dialogs.h"
#include "ui/sections/options_board_controller.h"
#include "ui/sections/screen_controller.h"

namespace game::basketball {

class Shooter;

class BasketballScreenController : public ui::ScreenController {
 public:
  enum class State { InGame, Paused, Complete, StartUp };

  /// The live screen.
  static inline auto& data = ProcessWide<Handle<BasketballScreenController>>();

  State gameState = State::InGame;
  /// Balls may be thrown.
  bool isPlaying = false;

  /// All optional. The wave message has an Animation and a child "Text". The height's parent is
  /// shown during an extra camera view.
  Handle<Object> waveMessageObject;
  Handle<Object> pausePanel;
  Handle<Text> maxHeightTxt;
  Handle<Object> mCheatMoveButton;
  Handle<Object> mLoaderMovieClip;
  Handle<Text> mMessageTitleTextField;
  Handle<Text> mMessageTextField;

  const AudioClip* winCheerSound = nullptr;
  const AudioClip* winJingle = nullptr;
  const AudioClip* gameOverSound = nullptr;
  const AudioClip* goalSound = nullptr;
  const AudioClip* goalClearSound = nullptr;
  const AudioClip* goalClearSpecialSound = nullptr;
  const AudioClip* bonusOpenSound = nullptr;
  const AudioClip* newRecordSound = nullptr;

  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnBegin() override;
  void OnFrame() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  // For the modes, the shooter and the camera

  void AfterControllerBaseStarted();
  void StartPlay();
  void Complete();
  void ShowMessage(std::string_view message);
  void ShowStatBar() { gameUI->ShowBar(); }
  void switchMaxHeightUI();
  /// The options or the results lie over the court, and no throw may be taken through them.
  bool isCourtCovered() const;

  // For the scene's controls

  void togglePause();
  void Restart();
  void loadMenu();
  /// For this scene only.
  void switchAim();
  void ClearSavedPreferences();
  void ShowOptionsBoard();
  void HideOptionsBoard();

  // What every in-game screen offers. The basketball modes use none of it.

  void startLevel(std::string_view /*xml*/, int /*level*/, bool /*leaderboard*/) { restart(); }
  /// Only looks as if a level were being built: `Restart` is what plays again.
  void restart();
  Routine ShowStartLevelMessage();
  void showMessage(std::string_view title, std::string_view message);
  void hideMessage();
  void traceLine(std::string_view message) const { Log("{}", message); }
  /// Starts the clock of "Timer/Text", or catches it up.
  void UpdateTime();
  void showGameOverSequence();
  void PlayWinCheerSound();
  void setGameOver(bool isOver) { mIsGameOver = isOver; }
  bool isGameOver() const { return mIsGameOver; }

  static void Describe(Schema<BasketballScreenController>& schema);

 private:
  /// In play, with neither a panel nor the results over it.
  bool isCourtOnTop() const;
  bool areResultsUp() const;
  /// Whatever was open, the game's end shows its results alone.
  void OnGameOver();
  void HandleBackKey();
  void OpenOptions();
  void DeactivateOptionsDialog();

  Handle<Shooter> shooter;
  Handle<ui::GameUI> gameUI;
  Handle<Object> optionsButton;
  Handle<ui::OptionsBoardController> optionsDialogController;
  Handle<ui::MessageDialogController> messagePopup;
  Handle<ui::EndLevelDialogController> endLevelDialogController;
  Handle<ParticleSystem> winParticleSystem;
  bool mIsGameOver = false;
};

/// Raises the frame rate, which GameScreenController sets low for a still board, to one that suits
/// a flying ball. It has to come after that component in the scene.
class SmoothFrameRate : public Component {
 public:
  void OnBegin() override;
};

}  // namespace game::basketball
