/*
 * Switches a board on and off without moving it in from the side, and asks for an interstitial at
 * every seventh Show.
 */
#include "screens/title/full_screen_board.h"

#include "engine/scene/world.h"
#include "screens/sliding_board.h"

namespace game::screens {
namespace {

constexpr int kShowingsPerAd = 7;

}  // namespace

void FullScreenBoard::OnCreated() {
  // A camera set in the scene wins over the search; MeasureEdges below needs one of the two.
  if (!customCamera) customCamera = Find<Camera>("GUICamera");
  screenController = Find<TitleScreenController>();
  ScreenController::OnCreated();
  MeasureEdges(*customCamera);
}

void FullScreenBoard::Show() {
  // The count belongs to this board object and restarts at seven, so calls 7, 14 and 21 ask for an
  // ad. ShowWithoutTween does not count.
  if (++numberOfTimesShown == kShowingsPerAd) {
    numberOfTimesShown = 0;
    ShowInterstitial(true);
  }
  isVisible = true;
  object().SetActive(true);
  ActivateButtonController();
  AdjustPositions();
}

void FullScreenBoard::Hide() {
  isVisible = false;
  object().SetActive(false);
}

void FullScreenBoard::ShowWithoutTween() {
  isVisible = true;
  object().SetActive(true);
  CenterBoard(object());
}

void FullScreenBoard::AdjustPositions() { object().SetPosition(WithY(object().position(), 0)); }

void FullScreenBoard::Describe(Schema<FullScreenBoard>& schema) {
  schema.Base<ScreenController>().Field("customCamera", &FullScreenBoard::customCamera);
}

}  // namespace game::screens
