/*
 * Ties the choice buttons to CurrentGameSettings. OnBegin has Restore find the button of each kind
 * by its stored name, mark it and apply it again, while a click has Choose apply and save the new
 * choice and unmark its rivals. Both work on one button class at a time, so choosing a tile set
 * leaves the style and the background alone.
 */
#include "screens/select/tile_settings_board_controller.h"

#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "screens/select/choice_buttons.h"
#include "ui/buttons/key_presses.h"

namespace game::screens {
namespace {

using mahjong::CurrentGameSettings;

/// An empty name stands for the first button, and an unknown one for none.
template <class Choice>
void Restore(std::string_view savedName) {
  // The other buttons need no hiding here, as each hid its state when it was created. savedName
  // may view the very string that ApplyTo overwrites, so it must not be read after that call.
  for (Choice* choice : FindAll<Choice>()) {
    if (!savedName.empty() && choice->name() != savedName) continue;
    Log("iterator.name={}", choice->name());
    choice->ShowSelectedState();
    choice->ApplyTo(*CurrentGameSettings::instance);
    return;
  }
}

/// Does nothing for a button of another kind.
template <class Choice>
void Choose(const Object& button) {
  const Choice* chosen = button.Get<Choice>();
  if (!chosen) return;
  chosen->ApplyTo(*CurrentGameSettings::instance);
  CurrentGameSettings::instance->Save();
  // The chosen button has marked itself already, on the press.
  for (Choice* other : FindAll<Choice>()) {
    if (other != chosen) other->HideSelectedState();
  }
}

}  // namespace

void TileSettingsBoardController::OnBegin() {
  SectionController::OnBegin();
  const CurrentGameSettings& settings = *CurrentGameSettings::instance;
  Log("tileControllerPrefabButtonName={}", settings.tileControllerPrefabButtonName);
  if (auto sounds = core::SoundFxManager::GetInstance()) sounds->StopAllSounds();
  Restore<TileStyleButton>(settings.tileControllerPrefabButtonName);
  Restore<BackgroundButton>(settings.backgroundTextureButtonName);
  Restore<TileSetButton>(settings.tileSpriteSetButtonName);
}

void TileSettingsBoardController::OnFrame() {
  if (ui::TakeBackPress()) Scenes::Load("LevelSelectScene");
  if (Input::MenuPressed()) Scenes::Load("TitleScene");
}

void TileSettingsBoardController::HandleButtonClick(ui::GenericButton& button) {
  Choose<TileSetButton>(button.object());
  Choose<TileStyleButton>(button.object());
  Choose<BackgroundButton>(button.object());
  if (button.name() == "HomeButton") core::HandOverTo("TitleScene");
  if (button.name() == "BackButton") core::HandOverTo("LevelSelectScene");
  if (button.name() == "ContinueButton") core::HandOverTo("GameScene");
}

}  // namespace game::screens
