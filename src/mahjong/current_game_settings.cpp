/*
 * Keeps the choices in one instance and stores three of them in the preferences as button names.
 * The first instance loads the names and begins on the first shipped board. Changing a name does
 * not store it; that takes a call of Save.
 */
#include "mahjong/current_game_settings.h"

#include "core/long_lived.h"
#include "engine/system/preferences.h"

namespace game::mahjong {
namespace {

// Saved choices are found under these texts, so changing one loses what players have stored under
// it.
constexpr std::string_view kStyleKey = "tileControllerPrefabButtonName";
constexpr std::string_view kSetKey = "tileSpriteSetButtonName";
constexpr std::string_view kBackgroundKey = "backgroundTextureButtonName";

}  // namespace

void CurrentGameSettings::OnCreated() {
  // A duplicate leaves here, before it reads anything.
  if (!core::KeepFirstInstance(instance, *this)) return Log("Destroying CurrentGameSettings");
  Load();
  boardData = ShippedBoards().at(0);
}

void CurrentGameSettings::Load() {
  // With nothing stored yet, the first button of each kind counts as chosen.
  tileControllerPrefabButtonName = Preferences::GetString(kStyleKey, "TileStyleButton1");
  tileSpriteSetButtonName = Preferences::GetString(kSetKey, "TileSetButton1");
  backgroundTextureButtonName = Preferences::GetString(kBackgroundKey, "BackgroundButton1");
}

void CurrentGameSettings::Save() const {
  Preferences::SetString(kStyleKey, tileControllerPrefabButtonName);
  Preferences::SetString(kSetKey, tileSpriteSetButtonName);
  Preferences::SetString(kBackgroundKey, backgroundTextureButtonName);
}

void CurrentGameSettings::Describe(Schema<CurrentGameSettings>& schema) {
  schema.Field("tileControllerPrefab", &CurrentGameSettings::tileControllerPrefab)
      .Field("tileSpritesSet", &CurrentGameSettings::tileSpritesSet)
      .Field("backgroundTexture", &CurrentGameSettings::backgroundTexture)
      .Field("backgroundTilingRepeat", &CurrentGameSettings::backgroundTilingRepeat)
      .Field("winParticleSystem", &CurrentGameSettings::winParticleSystem);
}

}  // namespace game::mahjong
