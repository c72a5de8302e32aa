/*
 * Sets a volume slider to the present level when it begins, gives a canvas a camera, and offers
 * the click sound to bound controls.
 */
#include "ui/canvas/canvas_helpers.h"

#include "core/music_manager.h"
#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"

namespace game::ui {

void CanvasVolumeSlider::OnBegin() {
  Slider* slider = object().Get<Slider>();
  if (!slider || audioSourceHolderName.empty()) return;
  // "music" is tested before any object is looked up, so an object of that name cannot select the
  // effects. A name that matches nothing leaves the slider at its own value.
  if (audioSourceHolderName == "music") {
    slider->SetValue(core::MusicManager::GetInstance()->globalVolume);
  } else if (audioSourceHolderName == "sound" || Find(audioSourceHolderName)) {
    slider->SetValue(core::SoundFxManager::GetInstance()->globalVolume);
  }
}

void CanvasVolumeSlider::Describe(Schema<CanvasVolumeSlider>& schema) {
  schema.Base<Component>().Field("audioSourceHolderName",
                                 &CanvasVolumeSlider::audioSourceHolderName);
}

void GeneralCanvas::OnCreated() {
  Canvas* canvas = object().Get<Canvas>();
  // A camera that is already set is kept.
  if (canvas && !canvas->camera) canvas->camera = Camera::Main();
}

void GeneralCanvas::PlayButtonClickSound() { core::PlayClickSound(); }

void GeneralCanvas::Describe(Schema<GeneralCanvas>& schema) {
  schema.Base<Component>().Method("PlayButtonClickSound", &GeneralCanvas::PlayButtonClickSound);
}

}  // namespace game::ui
