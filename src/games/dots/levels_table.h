// The grid of a world's levels, and the choice that it hands to the game.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/process_wide.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace game::dots {

/// The button of one level.
class TableLevel : public Component {
 public:
  enum class StarsNumber { ZERO, ONE, TWO, THREE };

  /// What is kept of a button once its scene has ended.
  struct Entry {
    int ID = 0;
  };

  static constexpr int kNoID = -1;
  /// The level to play.
  static inline auto& selectedLevel = ProcessWide<std::optional<Entry>>();

  /// Counted from 1 within the world. Unless set, it is read from a name such as "Level-7".
  int ID = kNoID;

  void OnBegin() override;

  void Select() { selectedLevel = Entry{ID}; }

  static void Describe(Schema<TableLevel>& schema);
};

/// Makes a button for each level of the world. All can be played, and each shows its stored stars.
class LevelsTable : public Component {
 public:
  /// The levels of the last grid, in order.
  static inline auto& tableLevels = ProcessWide<std::vector<TableLevel::Entry>>();

  /// The grid is centred on it.
  Handle<Object> levelsParent;
  const Sprite* starOn = nullptr;
  const Sprite* starOff = nullptr;
  Handle<TableLevel> levelPrefab;
  /// Optional; shown when the world has no levels.
  Handle<Object> emptyWorldText;
  int columns = 1;
  Vec2 cellSize;  ///< In units.

  void OnCreated() override;
  void OnBegin() override;

  void CreateLevels();
  void SettingUpLevel(TableLevel* tableLevel, int levelNo);

  static void Describe(Schema<LevelsTable>& schema);

 private:
  Vec3 CellCenter(int index, int count) const;
};

}  // namespace game::dots
