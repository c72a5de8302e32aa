// A world: a title and a list of shapes, one for each level.
//
// Only the first World to be created is kept, for the whole run. A later one removes itself and
// leaves its object behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/process_wide.h"
#include "engine/scene/component.h"

namespace game::dots {

/// The 7 of "World-7" or "Level-7"; nothing when the name has no such number.
std::optional<int> NumberInName(std::string_view name);

class CDLevels : public Component {
 public:
  /// The templates of the shapes; level n is at index n - 1.
  std::vector<Handle<Object>> levels;
  /// Optional: its children are added to `levels`, so that one file can hold a world's shapes.
  Handle<Object> collection;

  void OnCreated() override;

  static void Describe(Schema<CDLevels>& schema);
};

/// Its object is tagged "World" and named "World-" and its number.
class World : public Component {
 public:
  static inline auto& instance = ProcessWide<Handle<World>>();
  /// The one that is listed and played.
  static inline auto& selectedWorld = ProcessWide<Handle<World>>();

  std::string title;
  int ID = 0;
  Handle<CDLevels> levels;

  void OnCreated() override;

  static void Describe(Schema<World>& schema);
};

/// The screen that offers the world.
class Worlds : public Component {
 public:
  void OnBegin() override;

  /// Selects the kept world. The button comes here because, from the second visit on, the world
  /// that its scene brought along is gone.
  void Select() { World::selectedWorld = World::instance; }

  static void Describe(Schema<Worlds>& schema);
};

/// A marker without behaviour.
class WorldCreator : public Component {};

}  // namespace game::dots
