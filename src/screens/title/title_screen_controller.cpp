/*
 * Runs the title scene: collects its boards, starts music and ads, and turns clicks and back
 * presses into a change of board or scene. Clicks arrive in HandleButtonClick and mostly lead to a
 * Show method. Those for the help board, the level board and the main menu go through FadeThen,
 * which leaves the actual change to a second method called later. On the way to another board the
 * title board hides at once, so for a moment none may be open. OnCreated has to fill the handles
 * first; OnBegin subscribes to sign-in failures, and CleanupGameServices undoes that.
 */
#include "screens/title/title_screen_controller.h"

#include "core/level_manager.h"
#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "screens/maker_pages.h"
#include "screens/title/level_select_board_controller.h"
#include "screens/title/title_boards.h"
#include "services/game_services/game_services_manager.h"
#include "services/promo_popup_controller.h"
#include "ui/buttons/key_presses.h"
#include "ui/canvas/ui_events.h"

namespace game::screens {
namespace {

using core::LevelManager;
using services::GameServicesManager;

constexpr float kFadeSeconds = 0.45f;
constexpr int kWorldVisitsPerAd = 5;
constexpr float kMoreAppsLingerSeconds = 1;

/// The developer gestures, which have to be done within one visit of the title.
constexpr int kGestureOptionsTaps = 10;
constexpr int kGestureTitleTaps = 20;

constexpr float kNoticePunch = 0.3f;
constexpr float kNoticePunchSeconds = 6;
constexpr float kPromoDepthUnits = 30;
constexpr float kPromoRiseSeconds = 3.2f;

void ShowIfPresent(ui::SectionController* board) {
  if (board) board->Show();
}

void HideIfPresent(ui::SectionController* board) {
  if (board) board->Hide();
}

// Both tests count. A title board on its way out is still active but no longer visible, and must
// not be taken for open.
bool IsOpen(const ui::SectionController* board) {
  return board && board->IsVisible() && board->object().isActive();
}

void QuitAtOnce() { Find<ui::UIEvents>()->ShowExitConfirmDialog(); }

}  // namespace

void TitleScreenController::OnCreated() {
  Log("TitleScreenController::OnCreated");
  // A scene that was left directly may have run faster or stood still.
  Time::SetScale(1);
  spriteFaderScript = Find<ui::SpriteFaderScript>("Fader");
  if (spriteFaderScript) spriteFaderScript->FadeOut();
  // Stores the handle in the same step that hides the object, so OnGameServicesSignInFailed can
  // show it later without another search.
  SetActiveIfPresent(cantLoginToGameServiceslDialog = Find("CantLoginToGameServiceslDialog"),
                     false);
  SetActiveIfPresent(logoutGameServiceButton = Find("LogoutGameServiceButton"), false);
  LevelManager::cardSetName = Preferences::GetString("selectedCardSetName");

  // The help and level boards switch themselves off in their own OnBegin, so the handles are taken
  // here. A board the scene lacks leaves an empty handle, which ShowIfPresent, HideIfPresent and
  // IsOpen accept.
  infoBoardController = Find<InfoBoardController>();
  helpBoardController = Find<HelpBoardController>();
  titleBoardController = Find<TitleBoardController>();
  levelSelectBoardController = Find<LevelSelectBoardController>();
  if (!optionsDialogController) optionsDialogController = Find<ui::OptionsBoardController>();
}

void TitleScreenController::OnBegin() {
  GameServicesManager* manager = GameServicesManager::GetInstance();
  if (manager)
    manager->OnSignInFailedEvent.Add(this, &TitleScreenController::OnGameServicesSignInFailed);
  Log("gameServicesManager={}", manager ? manager->name() : "none");
  if (auto sounds = core::SoundFxManager::GetInstance()) sounds->StopAllSounds();
  PlayMusic(Random().Int(0, 2) == 0 ? musicAudioClip : musicAudioClip2);

  yesNoDialogController = Find<ui::YesNoDialogController>();
  if (yesNoDialogController) yesNoDialogController->SlideToHide();
  ui::GenericDialogController::ClearDialogFlags();

  Log("Titlscreen step5");
  SetupAds();
  ShowBannerAd(true);
  if (optionsDialogController) optionsDialogController->ShowStoredVolumes();
}

void TitleScreenController::OnFrame() {
  ScreenController::OnFrame();
  if (!IsQuestionOpen() && ui::TakeBackPress()) GoBack();
}

void TitleScreenController::GoBack() {
  if (IsOpen(optionsDialogController)) {
    // This only schedules the return. The options board is therefore hidden right after it, and
    // ShowTitleBoard hides it once more when the delay is over.
    GotoMainMenu();
    optionsDialogController->Hide();
  } else if (IsOpen(levelSelectBoardController) || IsOpen(helpBoardController) ||
             IsOpen(infoBoardController)) {
    GotoMainMenu();
  } else if (Input::Pressed(Key::Escape) &&
             (!titleBoardController || IsOpen(titleBoardController))) {
    // Between two boards, the key was meant for one of them.
    QuitAtOnce();
  }
}

void TitleScreenController::HandleButtonClick(ui::GenericButton& button) {
  if (ui::UIEvents::visibleDialogCount > 0) return;
  const std::string& name = button.name();
  if (name == "TitlePlane") {
    CountTitleTap();
  } else if (name == "ArcadeButton") {
    // Releases the buttons and the sign-in listener while this scene still exists.
    CleanupGameServices();
    core::HandOverTo("ArcadeGameScene");
  } else if (name == "ChallengesButton") {
    ShowLevelSelectBoard();
  } else if (name == "OptionsButton" || name == "OptionsIcon") {
    // Counts towards both developer gestures. It is a plain member, so a new title controller
    // starts again from zero.
    ++numberOfTimesOptionsIconClicked;
    ShowOptionsBoard();
  } else if (name == "CloseOptionsDialogButton" || name == "CloseHelpDialogButton") {
    ShowTitleBoard();
  } else if (name == "HelpButton" || name == "HelpIcon") {
    ShowHelpBoard();
  } else if (name == "QuitButton" || name == "QuitIcon") {
    Log("QUitButton clicked");
    QuitAtOnce();
  } else if (name == "SignupButton") {
    shouldShowSignupPopUp = isSignupPopUpOpen = true;
  } else if (name == "TwitterIcon") {
    OpenMakerPageOf(name);
  } else if (name == "FacebookIcon") {
    if (numberOfTimesOptionsIconClicked >= kGestureOptionsTaps) LevelManager::isCheatMode = true;
    OpenMakerPageOf(name);
  } else if (GameServicesManager* manager = GameServicesManager::GetInstance()) {
    // Reached when no name above matched and a manager exists; a name that is none of these three
    // has no effect.
    if (name == "LoginGameServiceButton") manager->OnLoginButtonClicked();
    if (name == "LogoutGameServiceButton") manager->OnLogoutButtonClicked();
    if (name == "LeaderboardButton") manager->OnLeaderboardButtonClicked();
  }
}

void TitleScreenController::CountTitleTap() {
  // Both counts must be reached, in either order, but a title tap has to come last. The title
  // count goes up even while the options count is too low: after 25 title taps and then 10 options
  // taps, the 26th title tap passes.
  if (++numberOfTimesTitleIsClicked < kGestureTitleTaps ||
      numberOfTimesOptionsIconClicked < kGestureOptionsTaps) {
    return;
  }
  LevelManager::DEBUG_MODE = true;
  // Lets the buttons refresh their texts under the new mode; a hidden board is not shown by this.
  if (levelSelectBoardController) levelSelectBoardController->UpdateButtons();
  SetActiveIfPresent(logoutGameServiceButton, true);
}

// The boards

void TitleScreenController::FadeThen(void (TitleScreenController::*change)()) {
  // The fader and the timer start together and do not wait for each other. Without a fader the
  // change still comes 0.45 s later.
  if (spriteFaderScript) spriteFaderScript->FadeInThenOut();
  CallAfter(kFadeSeconds, change);
}

// Swaps at once, without the fader. It leaves the information and level boards alone, so a way
// back from those has to go through ShowMainMenuAfterFade.
void TitleScreenController::ShowTitleBoard() {
  ShowIfPresent(titleBoardController);
  HideIfPresent(optionsDialogController);
  HideIfPresent(helpBoardController);
}

void TitleScreenController::ShowHelpBoard() {
  // The title board needs 0.15 s to move away, so it is gone well before the help board appears at
  // 0.45 s.
  HideIfPresent(titleBoardController);
  FadeThen(&TitleScreenController::ShowHelpBoardAfterFade);
  HideIfPresent(optionsDialogController);
}

void TitleScreenController::ShowHelpBoardAfterFade() { ShowIfPresent(helpBoardController); }

void TitleScreenController::ShowInfoBoard() {
  HideIfPresent(titleBoardController);
  ShowIfPresent(infoBoardController);
}

void TitleScreenController::ShowOptionsBoard() {
  HideIfPresent(titleBoardController);
  ShowIfPresent(optionsDialogController);
}

void TitleScreenController::ShowLevelSelectBoard() {
  HideIfPresent(titleBoardController);
  FadeThen(&TitleScreenController::ShowLevelSelectBoardAfterFade);
  // The change of board is already scheduled, so returning here skips just the ad. The count is
  // process-wide and outlasts a visit to the title: call 5 resets it and asks for an ad, calls 6
  // to 9 return, call 10 asks again. FullScreenBoard::Show keeps a separate count for the same
  // board.
  if (++numOfTimesLevelSelectBoardIsVisited < kWorldVisitsPerAd) return;
  numOfTimesLevelSelectBoardIsVisited = 0;
  ShowInterstitial();
}

void TitleScreenController::ShowLevelSelectBoardAfterFade() {
  ShowIfPresent(levelSelectBoardController);
}

void TitleScreenController::GotoMainMenu() {
  FadeThen(&TitleScreenController::ShowMainMenuAfterFade);
}

// Hides the boards without asking which one is open, so their Hide methods must cope with a board
// that is already hidden.
void TitleScreenController::ShowMainMenuAfterFade() {
  HideIfPresent(infoBoardController);
  HideIfPresent(levelSelectBoardController);
  ShowTitleBoard();
}

// The ways out

void TitleScreenController::Play() { core::HandOverTo("LevelSelectScene"); }

void TitleScreenController::PromptToLoadGame() {
  if (!yesNoDialogController) return;
  yesNoDialogController->SetText(
      "You have previously\nsaved a puzzle in progress.\n\nDo you want to\ncontinue the puzzle?");
  yesNoDialogController->Show(true, false);
}

// Yes goes to the scene that LevelManager names for 1, no to the level list. It needs the dialog
// that OnBegin looked up; PromptToLoadGame asks nothing without it.
void TitleScreenController::YesNoDialogClosed() {
  core::HandOverTo(yesNoDialogController->isYes ? LevelManager::GetGameSceneName(1)
                                                : "LevelSelectScene");
}

void TitleScreenController::Quit() { core::Util::CustomApplicationQuit(); }

// Services

void TitleScreenController::CleanupGameServices() {
  GameServicesManager* manager = GameServicesManager::GetInstance();
  if (!manager) return;
  manager->ReleaseButtons();
  // The counterpart of the Add in OnBegin, with the same object and method.
  manager->OnSignInFailedEvent.Remove(this, &TitleScreenController::OnGameServicesSignInFailed);
}

void TitleScreenController::OnGameServicesSignInFailed() {
  if (!cantLoginToGameServiceslDialog) return;
  Object& notice = *cantLoginToGameServiceslDialog;
  notice.SetActive(true);
  StopTweens(notice);
  // A punch that was cut short would otherwise leave it at that size.
  notice.SetLocalScale(Vec3(1));
  PunchScale(notice, Vec3(kNoticePunch), {.time = kNoticePunchSeconds});
}

// Takes all ads down and repeats the ad steps of OnBegin. The choice itself is not read here.
void TitleScreenController::OnGDPRChanged(const std::string&) {
  DisposeAllAds();
  SetupAds();
  ShowBannerAd(true);
}

void TitleScreenController::OnPromoImageLoaded(const Texture& texture) {
  const auto promo = Find<services::PromoPopupController>("PromoPopup");
  if (!promo) return;
  promo->SetPromoLink(promoURL);
  promo->SetPromoImage(texture);
  // Brings the edges up to date for the main camera before bottomPosition is used below.
  MeasureEdges(*Camera::Main());
  Object& popup = promo->object();
  // Starts the popup 30 units under the bottom edge, keeping its x and depth.
  popup.SetPosition(WithY(popup.position(), bottomPosition.y - kPromoDepthUnits));
  // Rises until its centre is half its height above the edge. With the edge at y = -10 and a
  // height of 4, it goes from -40 to -8, and its lower rim rests on the edge if its origin is in
  // its middle.
  MoveTo(popup, Axes{.y = bottomPosition.y + popup.Get<Renderer>()->bounds().size.y / 2},
         {.time = kPromoRiseSeconds, .ease = Ease::InOutExpo});
}

void TitleScreenController::OnMoreAppsDismissed(const std::string&) {
  // The flag stays set a second longer, and TitleBoardController ignores clicks for that time too,
  // such as a tap that follows the closing at once.
  CallAfter(kMoreAppsLingerSeconds, &TitleScreenController::TurnOffMoreAppDialogOpenFlag);
}

void TitleScreenController::Describe(Schema<TitleScreenController>& schema) {
  using Title = TitleScreenController;
  schema.Base<ScreenController>()
      .Field("optionsDialogController", &Title::optionsDialogController)
      .Field("musicAudioClip2", &Title::musicAudioClip2)
      .Method("Play", &Title::Play)
      .Method("GotoMainMenu", &Title::GotoMainMenu)
      .Method("YesNoDialogClosed", &Title::YesNoDialogClosed)
      .Method("OnGDPRChanged", &Title::OnGDPRChanged);
}

}  // namespace game::screens
