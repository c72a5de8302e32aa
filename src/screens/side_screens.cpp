/*
 * Runs the help screen and the two endings on a shared base. SideScreen handles the way back to
 * the title, the maker's buttons and the placing of the bottom bar; a screen with buttons of its
 * own calls the base handler first and then looks at those. HelpScreenController and
 * WinGameScreenController replace OnBegin without calling the base's, and so place their bars and
 * hide the banner themselves, while GameWonScreenController extends it.
 */
#include "screens/side_screens.h"

#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "screens/maker_pages.h"
#include "ui/buttons/key_presses.h"
#include "ui/dialogs/generic_dialog_controller.h"
#include "ui/dialogs/in_game_dialogs.h"
#include "ui/planes/swiping_plane.h"
#include "ui/sections/layout.h"

namespace game::screens {

using ui::HalfHeightOf;
using ui::SetY;

void SideScreen::OnFrame() {
  if (ui::TakeBackPress() || Input::MenuPressed()) Scenes::Load("TitleScene");
}

void SideScreen::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() == "BackButton") Scenes::Load("TitleScene");
  OpenMakerPageOf(button.name());
}

Object& SideScreen::PlaceBottomBar() const {
  Object& bar = *Find("ScrollingPlaneBottomBar");
  // With the safe area's bottom at -40 and a half height of 5, the bar stands at -35 and its lower
  // edge at -40.
  SetY(bar, bottomPosition.y + HalfHeightOf(bar));
  return bar;
}

void SuitHelpToDevice(const Object& pages) {
  for (const Object* page : pages.children()) {
    if (page->tag == "Item") ui::SuitPageToDevice(*page);
  }
}

void HelpScreenController::OnBegin() {
  Object& title = *Find("TitlePlane");
  // The half height times the vertical scale: 3 and 2 give 6. The title then stands 3 below the
  // top, and the plane's upper edge lies 6 below it.
  const float titleBarHeight = HalfHeightOf(title) * title.localScale().y;
  Log("titleBarHeight={}", titleBarHeight);
  SetY(title, topPosition.y - titleBarHeight / 2);
  PlaceBottomBar();
  Object& plane = *Find("HelpScrollingPlane");
  SetY(plane, topPosition.y - titleBarHeight - HalfHeightOf(plane));
  HideBannerAd();

  SuitHelpToDevice(plane);
  SetActiveIfPresent(Find("ThanksButton"), false);
  SetActiveIfPresent(Find("MoreGamesButton"), false);
  if (thanksDialog) {
    // Midway up the safe area: a top of 40 and a bottom of -30 give 5. The dialog is then hidden
    // until "ThanksButton" is clicked.
    SetY(*thanksDialog, (topPosition.y + bottomPosition.y) / 2);
    thanksDialog->SetActive(false);
  }
  if (Object* first = Find("1")) plane.Get<ui::SwipingPlane>()->focusToObject(*first);
  SetupAds();
}

void HelpScreenController::HandleButtonClick(ui::GenericButton& button) {
  SideScreen::HandleButtonClick(button);
  if (button.name() == "ThanksButton" && thanksDialog) {
    thanksDialog->Get<ui::GenericDialogController>()->Show(true, false);
  }
}

void HelpScreenController::Describe(Schema<HelpScreenController>& schema) {
  schema.Base<ScreenController>().Field("thanksDialog", &HelpScreenController::thanksDialog);
}

void WinGameScreenController::OnBegin() {
  // The flags belong to no single dialog, so any left set before this screen are cleared first.
  ui::GenericDialogController::ClearDialogFlags();
  const Object& bar = PlaceBottomBar();
  HideBannerAd();
  ActivateButtonController();
  if (!buttonController) return;
  // The bar's buttons join the controller before one is made active, so that the keys can move
  // among them.
  buttonController->AddButtons(bar);
  buttonController->SetActiveButton(activeButton);
}

void GameWonScreenController::OnBegin() {
  ScreenController::OnBegin();
  core::PlaySound(winGameSound);
  core::PlaySound(winGameSound2);
}

void GameWonScreenController::HandleButtonClick(ui::GenericButton& button) {
  SideScreen::HandleButtonClick(button);
  const std::string& name = button.name();
  if (name == "QuitButton") {
    core::Util::CustomApplicationQuit();
  } else if (name == "SignupButton") {
    shouldShowSignupPopUp = isSignupPopUpOpen = true;
  }
}

void GameWonScreenController::Describe(Schema<GameWonScreenController>& schema) {
  schema.Base<ScreenController>()
      .Field("winGameSound", &GameWonScreenController::winGameSound)
      .Field("winGameSound2", &GameWonScreenController::winGameSound2);
}

}  // namespace game::screens
