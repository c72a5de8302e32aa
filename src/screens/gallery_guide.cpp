/*
 * Drives the gallery scenes through methods that the scene calls by name. Each one finds the
 * widgets it needs in the scene at the moment of the call, so the guide keeps nothing between
 * calls except its popup template. The widgets are used without a null check, so a scene may call
 * a method only if it holds what that method looks up.
 */
#include "screens/gallery_guide.h"

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "ui/bars/counting_text.h"
#include "ui/bars/slider_bar.h"
#include "ui/dialogs/end_level_dialog_controller.h"
#include "ui/motion/rewards.h"
#include "ui/motion/tween_effects.h"

namespace game::screens {
namespace {

constexpr float kPopupSpacingUnits = 12;
constexpr float kCountSeconds = 1.5f;

}  // namespace

void GalleryGuide::Open(const std::string& scene) { Scenes::Load(scene); }

void GalleryGuide::ShowDialog(Object* dialog) {
  dialog->Get<ui::GenericDialogController>()->Show(true, false);
}

void GalleryGuide::ShowStars() {
  Find<ui::StarDisplayController>()->ShowStars(3, {"Good", "Great", "Perfect"});
}

void GalleryGuide::PopUpScores(Object* parent) {
  // The popups share a delay that belongs to the class, so it is reset before each new series.
  ui::ScorePopupItem::ResetDelay();
  // The three popups stand in a row around the parent's origin, at x = -12, 0 and 12.
  for (float x = -kPopupSpacingUnits; const int score : {100, 250, 500}) {
    Object& popup = Instantiate(*scorePopup, {.parent = parent});
    popup.SetLocalPosition({x, 0, 0});
    popup.Get<ui::ScorePopupItem>()->BringItForward(score);
    x += kPopupSpacingUnits;
  }
}

void GalleryGuide::Count() {
  // One random value goes to all counters and bars, so that they can be compared with each other.
  const int value = Random().Int(10, 100);
  Find<ui::CountingText>("Counter")->StartCounting(0, value, kCountSeconds, " points");
  Find<ui::TimeCountingText>()->StartCountingTime(0, value, kCountSeconds, "", "");
  Find<ui::ProgressBar>()->SetValue(value);
  // Unlike the single lookups around it, this loop also copes with a scene that has no health bar.
  for (ui::HealthBar* bar : FindAll<ui::HealthBar>()) bar->SetValue(value);
  Find<ui::EndStarScript>()->StartGlowing();
  Find<ui::PunchToScale>()->StartPunching({});
}

void GalleryGuide::Describe(Schema<GalleryGuide>& schema) {
  schema.Base<Component>()
      .Field("scorePopup", &GalleryGuide::scorePopup)
      .Method("Open", &GalleryGuide::Open)
      .Method("ShowDialog", &GalleryGuide::ShowDialog)
      .Method("ShowStars", &GalleryGuide::ShowStars)
      .Method("PopUpScores", &GalleryGuide::PopUpScores)
      .Method("Count", &GalleryGuide::Count);
}

}  // namespace game::screens
