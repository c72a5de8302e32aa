#include "games/menus/card_set_select.h"

#include "core/level_manager.h"
#include "core/scene_hand_over.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "services/ads/inert_adapters.h"
#include "ui/buttons/key_presses.h"
#include "ui/buttons/toggle_button.h"
#include "ui/dialogs/generic_dialog_controller.h"

namespace game::menus {
namespace {

using core::LevelManager;

float HalfHeight(const Object& object) { return object.Get<BoxCollider>()->bounds().extents().y; }

void SetY(Object& object, float y) { object.SetPosition(WithY(object.position(), y)); }

}  // namespace

void CardSetSelectScreenController::OnBegin() {
  ui::GenericDialogController::isDialogVisible = false;
  ui::GenericDialogController::currentlyVisibleDialog = nullptr;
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
  ui::FitToDesignAspect(camera);
  const float bottom = camera->ScreenToWorld({}).y;
  const float top = camera->ScreenToWorld(Screen::size()).y;
  Object& bottomBar = *Find("ScrollingPlaneBottomBar");
  Object& topBar = *Find("ScrollingPlaneTopBar");
  SetY(bottomBar, bottom + HalfHeight(bottomBar));
  SetY(topBar, top);
  Log("topBarHeight={} scrollingPanelHeight={}", HalfHeight(topBar), HalfHeight(list));
  SetY(list, top - HalfHeight(topBar) - HalfHeight(list));
  if (!cantPlayLevelDialog) return;
  SetY(*cantPlayLevelDialog, (top + bottom) / 2);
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
  LevelManager::cardSetName = name();
}

void CardSetButton::Unselect() { SetActiveIfPresent(selectedStateLayer, false); }

void CardSetButton::DoneZoomOut() {
  Log("LevelButton::DoneZoomOut LevelManager.levelNo={}", LevelManager::levelNo);
  Select();
  core::HandOverTo(boardSceneName);
}

void CardSetButton::Describe(Schema<CardSetButton>& schema) {
  schema.Base<RubberButton>().Field("boardSceneName", &CardSetButton::boardSceneName);
}

}  // namespace game::menus
