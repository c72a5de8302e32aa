/*
 * Turns a press on a choice button into a finished choice. OnPress calls ZoomIn, which is
 * overridden to go straight to DoneZoomOut, so the selected state shows and ClickHandler runs with
 * no zoom between. ApplyTo then lets a screen copy what the button stands for, along with the
 * button's name, into CurrentGameSettings. That name is how a later visit finds the same button
 * again.
 */
#include "screens/select/choice_buttons.h"

#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"

namespace game::screens {

using mahjong::CurrentGameSettings;

void SelectableButton::OnCreated() {
  RubberButton::OnCreated();
  selectedStateLayer = object().Child("SelectedState");
  HideSelectedState();
}

void SelectableButton::OnPress() {
  Log("SelectableButton::OnPress {}", name());
  core::PlayClickSound();
  ZoomIn();
}

// The state is shown before the handler runs, because the handler hides only the other buttons of
// the kind.
void SelectableButton::DoneZoomOut() {
  ShowSelectedState();
  ClickHandler();
}

void SelectableButton::ShowSelectedState() { SetActiveIfPresent(selectedStateLayer, true); }
void SelectableButton::HideSelectedState() { SetActiveIfPresent(selectedStateLayer, false); }

void TileStyleButton::ApplyTo(CurrentGameSettings& settings) const {
  settings.tileControllerPrefab = tileControllerPrefab;
  settings.tileControllerPrefabButtonName = name();
}

void TileStyleButton::Describe(Schema<TileStyleButton>& schema) {
  schema.Base<SelectableButton>().Field("tileControllerPrefab",
                                        &TileStyleButton::tileControllerPrefab);
}

void TileSetButton::ApplyTo(CurrentGameSettings& settings) const {
  settings.tileSpritesSet = tileSpritesSet;
  settings.tileSpriteSetButtonName = name();
}

void TileSetButton::Describe(Schema<TileSetButton>& schema) {
  schema.Base<SelectableButton>().Field("tileSpritesSet", &TileSetButton::tileSpritesSet);
}

// Needs a child "Bgr" with a Renderer. Taking the texture from there leaves tilingRepeat as the
// one value the schema has to supply.
void BackgroundButton::OnCreated() {
  SelectableButton::OnCreated();
  backgroundTexture = object().Child<Renderer>("Bgr")->sharedMaterial()->texture;
}

void BackgroundButton::ApplyTo(CurrentGameSettings& settings) const {
  settings.backgroundTexture = backgroundTexture;
  settings.backgroundTilingRepeat = tilingRepeat;
  settings.backgroundTextureButtonName = name();
}

void BackgroundButton::Describe(Schema<BackgroundButton>& schema) {
  schema.Base<SelectableButton>().Field("tilingRepeat", &BackgroundButton::tilingRepeat);
}

}  // namespace game::screens
