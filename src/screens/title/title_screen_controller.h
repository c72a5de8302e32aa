// TitleScreenController: the application's home, which shows one of its boards at a time.
//
// Most changes of board happen behind the fader, 0.45 s after they were asked for, and none cancels
// another. Every board is optional. The back key closes an open board; on the title board, Escape
// quits.
#pragma once

#include <string>

#include "ui/dialogs/message_dialogs.h"
#include "ui/motion/tween_effects.h"
#include "ui/sections/options_board_controller.h"
#include "ui/sections/screen_controller.h"

namespace game::screens {

class LevelSelectBoardController;

class TitleScreenController : public ui::ScreenController {
 public:
  /// An ad network's list of other games lies over the title.
  static inline bool& isMoreAppDialogOpen = ProcessWide<bool>(false);

  /// The scene's unless set.
  Handle<ui::OptionsBoardController> optionsDialogController;
  /// Each visit plays either this or `musicAudioClip`.
  const AudioClip* musicAudioClip2 = nullptr;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  // The boards

  void ShowTitleBoard();
  void ShowHelpBoard();
  void ShowInfoBoard();
  void ShowOptionsBoard();
  /// The basketball worlds. Every fifth opening in a run asks for a full-screen ad.
  void ShowLevelSelectBoard();
  /// Back to the title board, behind the fader.
  void GotoMainMenu();

  // The ways out

  /// What the play control is bound to.
  void Play();
  void PromptToLoadGame();
  void YesNoDialogClosed();
  void Quit();

  // Services

  /// To be called before leaving for another game.
  void CleanupGameServices();
  void OnGameServicesSignInFailed();
  void OnGDPRChanged(const std::string& choice);
  void OnPromoImageLoaded(const Texture& texture) override;
  void OnMoreAppsOpened(const std::string& /*location*/) { isMoreAppDialogOpen = true; }
  void OnMoreAppsDismissed(const std::string& location);
  void OnMoreAppsCached(const std::string& location) { Log("OnMoreAppsCached {}", location); }

  static void Describe(Schema<TitleScreenController>& schema);

 private:
  static inline int& numOfTimesLevelSelectBoardIsVisited = ProcessWide<int>(0);

  void FadeThen(void (TitleScreenController::*change)());
  void ShowHelpBoardAfterFade();
  void ShowLevelSelectBoardAfterFade();
  void ShowMainMenuAfterFade();
  void TurnOffMoreAppDialogOpenFlag() { isMoreAppDialogOpen = false; }

  void GoBack();
  void CountTitleTap();

  Handle<ui::YesNoDialogController> yesNoDialogController;
  Handle<Object> logoutGameServiceButton;
  Handle<Object> cantLoginToGameServiceslDialog;
  Handle<SectionController> infoBoardController;
  Handle<SectionController> helpBoardController;
  Handle<SectionController> titleBoardController;
  Handle<LevelSelectBoardController> levelSelectBoardController;
  Handle<ui::SpriteFaderScript> spriteFaderScript;
  int numberOfTimesOptionsIconClicked = 0;
  int numberOfTimesTitleIsClicked = 0;
};

}  // namespace game::screens
