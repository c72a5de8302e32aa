/*
 * Sets up the screen where a card set is chosen and passes the choice on. The controller reads the
 * stored dealing choice, fits the list between its bars and registers the list's buttons. A chosen
 * button leaves its name in LevelManager and hands over to the board's scene.
 */
#include "games/menus/card_set_select.h"

#include "core/level_manager.h"
#include "core/scene_hand_over.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "services/ads/inert_adapters.h"
#include "ui/buttons/key_presses.h"
#include "ui/buttons/toggle_button.h"
#include "ui/dialogs/generic_dialog_controller.h"
#include "ui/sections/layout.h"

namespace game::menus {

using core::LevelManager;
using ui::HalfHeightOf;
using ui::SetY;

void CardSetSelectScreenController::OnBegin() {
  // Both are static and so outlast a scene; a dialog that was open when the last scene ended must
  // not still count as visible here.
  ui::GenericDialogController::isDialogVisible = false;
  ui::GenericDialogController::currentlyVisibleDialog = nullptr;
  // With nothing stored the default of 1 makes the dealing random.
  const bool isRandom = Preferences::GetInt("shouldDoRandomAlgorithm", 1) == 1;
  LevelManager::shouldDoRandomAlgorithm = isRandom;
  Log("LevelManager shouldDoRandomAlgorithm={}", LogText(isRandom));

  Object& list = *Find("ScrollingPlane");
  LayOut(list);
  HideBannerAd();
  game::services::IAdController::HideBannerAd();
  ActivateButtonController();
  if (buttonController) buttonController->AddButtons(*list.Child("Level Buttons"));
  if (auto toggle = list.Child<ui::ToggleButton>("RandomToggle")) toggle->SetIsOn(isRandom);
}

void CardSetSelectScreenController::LayOut(Object& list) {
  const Handle<Camera> camera = Camera::Main();
  // The fit comes first because the edges below are read through the camera.
  ui::FitToDesignAspect(camera);
  const float bottom = camera->ScreenToWorld({}).y;
  const float top = camera->ScreenToWorld(Screen::size()).y;
  Object& bottomBar = *Find("ScrollingPlaneBottomBar");
  Object& topBar = *Find("ScrollingPlaneTopBar");
  SetY(bottomBar, bottom + HalfHeightOf(bottomBar));
  // The bar is centred on the top edge, so its lower half is in view and the list hangs from
  // there. With a top of 10, a half bar of 1 and a half list of 15, the list's centre goes to -6
  // and its upper edge to 9.
  SetY(topBar, top);
  Log("topBarHeight={} scrollingPanelHeight={}", HalfHeightOf(topBar), HalfHeightOf(list));
  SetY(list, top - HalfHeightOf(topBar) - HalfHeightOf(list));
  if (!cantPlayLevelDialog) return;
  SetY(*cantPlayLevelDialog, (top + bottom) / 2);
  // Placed in the middle of the view, then hidden until something shows it.
  cantPlayLevelDialog->SetActive(false);
}

void CardSetSelectScreenController::OnFrame() {
  if (ui::TakeBackPress() || Input::ButtonPressed("BButton")) Scenes::Load("WorldSelectScene");
  if (Input::MenuPressed()) Scenes::Load("TitleScene");
}

void CardSetSelectScreenController::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() == "BackButton") Scenes::Load("WorldSelectScene");
}

void CardSetSelectScreenController::Describe(Schema<CardSetSelectScreenController>& schema) {
  schema.Base<ScreenController>().Field("cantPlayLevelDialog",
                                        &CardSetSelectScreenController::cantPlayLevelDialog);
}

void CardSetButton::OnBegin() {
  RubberButton::OnBegin();
  selectedStateLayer = object().Child("Selected");
  Unselect();
}

void CardSetButton::Select() {
  SetActiveIfPresent(selectedStateLayer, true);
  // The object's name is the key to the card set, so renaming the button changes what it picks.
  LevelManager::cardSetName = name();
}

void CardSetButton::Unselect() { SetActiveIfPresent(selectedStateLayer, false); }

void CardSetButton::DoneZoomOut() {
  Log("LevelButton::DoneZoomOut LevelManager.levelNo={}", LevelManager::levelNo);
  // The name has to be stored before the hand-over, since the scene change ends this screen.
  Select();
  core::HandOverTo(boardSceneName);
}

void CardSetButton::Describe(Schema<CardSetButton>& schema) {
  schema.Base<RubberButton>().Field("boardSceneName", &CardSetButton::boardSceneName);
}

}  // namespace game::menus
