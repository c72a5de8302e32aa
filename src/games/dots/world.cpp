/*
 * Keeps one World alive across scenes, reads its number from its object's name, and fills the
 * lists of level shapes. Worlds asks the DataManager to set up the game data when its screen
 * begins.
 */
#include "games/dots/world.h"

#include "engine/base/strings.h"
#include "games/dots/data_manager.h"

namespace game::dots {

std::optional<int> NumberInName(std::string_view name) {
  const std::vector<std::string_view> parts = Split(name, '-');
  // "World-7" splits into "World" and "7". A name without a dash gives one part, so `parts[1]` is
  // read only when there are two.
  return parts.size() < 2 ? std::nullopt : ParseInt(parts[1]);
}

void CDLevels::OnCreated() {
  if (!collection) return;
  // These go after the templates already listed, so with two listed the first child is level 3.
  for (Object* shape : collection->children()) levels.emplace_back(shape);
}

void CDLevels::Describe(Schema<CDLevels>& schema) {
  schema.Field("levels", &CDLevels::levels).Field("collection", &CDLevels::collection);
}

void World::OnCreated() {
  if (instance && instance != this) {
    // The removal waits for the end of the frame, and the records are built before that.
    SetEnabled(false);
    return Remove();
  }
  instance = this;
  object().KeepAcrossScenes();
  if (const std::optional<int> number = NumberInName(name())) {
    ID = *number;
  } else {
    LogWarning("Invalid World Name");
  }
  Log("Setting up World {} of ID {}", title, ID);
}

void World::Describe(Schema<World>& schema) {
  schema.Field("title", &World::title).Field("levels", &World::levels);
}

void Worlds::OnBegin() { DataManager::instance->InitGameData(); }

void Worlds::Describe(Schema<Worlds>& schema) { schema.Method("Select", &Worlds::Select); }

}  // namespace game::dots
