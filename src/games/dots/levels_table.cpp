/*
 * Builds the level grid for the world found in the scene and hands the tapped level on through
 * process-wide state. OnCreated finds the world and empties the old list; OnBegin calls
 * InitGameData and then makes the buttons, reading the world found before. Each new button gets
 * its number, name and place before SettingUpLevel fills in its title and stars. `tableLevels`
 * keeps just the numbers, so it does not depend on the buttons.
 */
#include "games/dots/levels_table.h"

#include <array>

#include "core/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"
#include "games/dots/data_manager.h"
#include "games/dots/world.h"

namespace game::dots {
namespace {

constexpr std::array kStarPaths{"Stars/FirstStar", "Stars/SecondStar", "Stars/ThirdStar"};

}  // namespace

void TableLevel::OnBegin() {
  // An ID that is already set wins over the name. A name without a number leaves both kNoID and
  // the title as they are.
  if (ID == kNoID) {
    const std::optional<int> number = NumberInName(name());
    if (!number) return LogWarning("The level button \"{}\" has no number in its name", name());
    ID = *number;
  }
  Text* title = object().Child<Text>("LevelTitle");
  // Fills in an empty title only, so text that is already there stays.
  if (title && title->text.empty()) title->text = std::to_string(ID);
}

void TableLevel::Describe(Schema<TableLevel>& schema) {
  schema.Field("ID", &TableLevel::ID).Method("Select", &TableLevel::Select);
}

void LevelsTable::OnCreated() {
  tableLevels.clear();
  World::selectedWorld = Find<World>();
}

void LevelsTable::OnBegin() {
  DataManager::instance->InitGameData();
  CreateLevels();
  Log("Make sure you selected a world");
}

void LevelsTable::CreateLevels() {
  tableLevels.clear();
  const int count = std::ssize(World::selectedWorld->levels->levels);
  // Runs before the early return, so the text is shown for an empty world and hidden again for one
  // with levels.
  SetActiveIfPresent(emptyWorldText, count == 0);
  if (count == 0) return Log("There are no Levels in this World");

  Log("levels.Count={}", count);
  for (int levelNo = 1; levelNo <= count; ++levelNo) {
    TableLevel& button = Instantiate(*levelPrefab, {.parent = levelsParent});
    button.ID = levelNo;
    button.object().SetName(fmt::format("Level-{}", levelNo));
    // Levels count from 1, cells from 0.
    button.object().SetLocalPosition(CellCenter(levelNo - 1, count));
    SettingUpLevel(&button, levelNo);
    tableLevels.push_back({levelNo});
    Log("Adding level {}", levelNo);
  }
  Log("New levels have beeen created");
}

Vec3 LevelsTable::CellCenter(int index, int count) const {
  // The last cell's column and row, by integer division, so `columns` must not be 0. With 7 levels
  // in 3 columns it is (2, 2), and half of that, (1, 1), is the grid's middle. Index 0 then lies
  // one cell left and, as y is negated below, one cell up; index 4 lies at the centre.
  const Vec2 lastCell(columns - 1, (count - 1) / columns);
  const Vec2 offset = (Vec2(index % columns, index / columns) - lastCell / 2.0f) * cellSize;
  return {offset.x, -offset.y, 0};
}

void LevelsTable::SettingUpLevel(TableLevel* tableLevel, int levelNo) {
  Log("SettingUpLevel{} tableLevel={}", levelNo, tableLevel ? tableLevel->name() : "");
  if (!tableLevel) return;
  const int stars = core::LevelManager::GetNumberOfStars(levelNo);
  Log("levelNo={} numOfStars={}", levelNo, stars);

  const Object& button = tableLevel->object();
  // Sets each part outright, so the button does not depend on the state in which the prefab was
  // saved.
  button.Get<Animator>()->SetEnabled(true);
  button.Get<Button>()->interactable = true;
  button.Child("Stars")->SetActive(true);
  button.Child("Lock")->SetActive(false);
  button.Child("LevelTitle")->SetActive(true);
  button.Child<Text>("LevelTitle")->text = std::to_string(levelNo);

  // A count above three lights no star at all: 2 lights the first two, 4 lights none.
  const int lit = stars <= std::ssize(kStarPaths) ? stars : 0;
  for (int star = 0; star < std::ssize(kStarPaths); ++star) {
    button.Child<SpriteRenderer>(kStarPaths[star])->sprite = star < lit ? starOn : starOff;
  }
}

void LevelsTable::Describe(Schema<LevelsTable>& schema) {
  schema.Field("levelsParent", &LevelsTable::levelsParent)
      .Field("starOn", &LevelsTable::starOn)
      .Field("starOff", &LevelsTable::starOff)
      .Field("levelPrefab", &LevelsTable::levelPrefab)
      .Field("emptyWorldText", &LevelsTable::emptyWorldText)
      .Field("columns", &LevelsTable::columns)
      .Field("cellSize", &LevelsTable::cellSize);
}

}  // namespace game::dots
