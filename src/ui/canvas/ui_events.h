// UIEvents: what the controls of the canvas screens and confirmations are bound to.
//
// It finds "ResetGameConfirmDialog", "AcknowledgementDialog", "ExitConfirmDialog", "OptionsDialog"
// and "LevelSelectBoard" when it is created; a scene has only those that it uses. The world board
// and the connect-the-dots game lie above it, and are reached by the messages named below.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/process_wide.h"
#include "engine/scene/component.h"

namespace game::inline engine {
class Slider;
}

namespace game::ui {

class CanvasOptionsDialog;
class ConfirmDialog;

class UIEvents : public Component {
 public:
  /// The scenes of the connect-the-dots game.
  struct Scenes {
    static constexpr std::string_view mainScene = "Main";
    static constexpr std::string_view htpScene = "HowToPlay";
    static constexpr std::string_view settingsSecne = "Settings";
    static constexpr std::string_view levelsScene = "Levels";
    static constexpr std::string_view gameScene = "level";
    static constexpr std::string_view worldsScene = "Worlds";
  };

  /// The reset and acknowledgement dialogs that are open, or were answered within the last half
  /// second of game time. The collider buttons take no press meanwhile. A scene's share of the
  /// count goes with the scene.
  static inline int& visibleDialogCount = ProcessWide<int>(0);
  /// The vibration switch of the connect-the-dots game.
  static inline bool& enableVibration = ProcessWide<bool>(false);

  /// The developer gesture works only in a scene that sets this.
  int quitButtonClickCount = 0;

  void OnCreated() override;
  void OnBegin() override;
  /// The back key closes an open confirmation, as "No" would.
  void OnFrame() override;
  void OnRemoved() override;

  // Confirmations. An answer is given the button's object, and counts once for each opening.

  void ShowResetGameConfirmDialog() { Open(reset_); }
  /// "YesButton" deletes all preferences, and calls "UpdateButtons" on the world board.
  void ResetGameConfirmDialogEvent(Object* value);
  void ShowAcknowlegmentDialog() { Open(acknowledgement_); }
  void AcknowledgementDialogEvent(Object* value);
  /// Quits without asking.
  void ShowExitConfirmDialog();
  void ExitConfirmDialogEvent(Object* value);
  void DelayDecreasingVisibleDialogCount();
  void DecreaseVisibleDialogCount();

  // Options

  void ShowOptionsDialog();
  void ShowHelpDialog() { PlayClickSound(); }
  void PlayClickSound();
  void ChangeMusicLevel(Slider* slider);
  void ChangeEffectsLevel(Slider* slider);
  void ToggleVibration(bool enable) { enableVibration = enable; }
  void OnQuorvinButtonClicked();

  // Connect the dots. Most scenes load in a second step, once the click has been heard.

  void LoadMainScene() { ClickThen(&UIEvents::LoadMainSceneStep2); }
  void LoadHowToPlayScene() { ClickThen(&UIEvents::LoadHowToPlaySceneStep2); }
  void LoadWorldsScene() { ClickThen(&UIEvents::LoadWorldsSceneStep2); }
  void LoadLevelsScene() { ClickThen(&UIEvents::LoadLevelsSceneStep2); }
  void LoadSettingsScene();
  void LoadGameScene();
  void LoadMainSceneStep2() { StartLoading(Scenes::mainScene); }
  void LoadHowToPlaySceneStep2() { StartLoading(Scenes::htpScene); }
  void LoadWorldsSceneStep2() { StartLoading(Scenes::worldsScene); }
  void LoadLevelsSceneStep2() { StartLoading(Scenes::levelsScene); }
  void LoadGameSceneStep2() { StartLoading(Scenes::gameScene); }
  Routine LoadSceneAsync(std::string sceneName);
  /// These send "Select" to the world's or level's object, then load the next scene.
  void OnWorldClick(Object* world);
  void OnLevelClick(Object* level);
  /// These send "NextLevel" and "PreviousLevel" to all objects, and "ResetGame" to the main camera.
  void LoadNextShape();
  void LoadPreviousShape();
  void ResetTheGame();

  static void Describe(Schema<UIEvents>& schema);

 private:
  struct Confirmation {
    Handle<ConfirmDialog> dialog;
    bool isOpen = false;
  };

  void Open(Confirmation& confirmation);
  /// False when it was not open.
  bool Close(Confirmation& confirmation);
  void ClickThen(void (UIEvents::*step)());
  void StartLoading(std::string_view sceneName);

  Confirmation reset_;
  Confirmation acknowledgement_;
  Handle<ConfirmDialog> exitConfirmDialog;
  Handle<CanvasOptionsDialog> optionsDialog;
  Handle<Object> levelSelectBoardController;
  int quorvinButtonClickCount = 0;
  int shareOfCount_ = 0;
};

}  // namespace game::ui
