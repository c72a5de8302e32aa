/*
 * Builds the worlds' level records from the scene and looks them up by ID. InitGameData gathers
 * them from the tagged World objects and puts them in filterdWorldsData, where other code reads
 * and changes them. The save and load calls pick a branch by serilizationMethod, but both branches
 * end in SaveAs or LoadAs, which set the path and log.
 */
#include "games/dots/data_manager.h"

#include <algorithm>

#include "core/long_lived.h"
#include "engine/scene/world.h"
#include "games/dots/world.h"

namespace game::dots {
namespace {

template <class Data>
Data* FindById(std::span<Data> records, int ID) {
  const auto found = std::ranges::find(records, ID, &Data::ID);
  // The pointer leads into the caller's own records, so changes through it last, but it dangles
  // once that vector is replaced or grows.
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

DataManager::LevelData* DataManager::WorldData::FindLevelDataById(int levelID) {
  return FindById(std::span(levelsData), levelID);
}

DataManager::WorldData* DataManager::FindWorldDataById(int ID, std::span<WorldData> worldsData) {
  return FindById(worldsData, ID);
}

void DataManager::OnCreated() { core::KeepFirstInstance(instance, *this); }

void DataManager::InitGameData() {
  std::vector<WorldData> sceneWorldsData = LoadWorldsDataFromScene();
  // A scene without worlds leaves the earlier records, with their stars and unlocks, in force.
  if (sceneWorldsData.empty()) return;
  LoadWorldsFromFile();
  SaveWorldsToFile(sceneWorldsData);
  // Moved last, because the save above still reads this vector.
  filterdWorldsData = std::move(sceneWorldsData);
}

std::vector<DataManager::WorldData> DataManager::LoadWorldsDataFromScene() {
  Log("Loading Worlds Data");
  std::vector<WorldData> worlds;
  for (const Object* object : FindAllWithTag("World")) {
    const World* world = object->Get<World>();
    // The tag alone is not enough: the object also needs a World that is enabled.
    if (!world || !world->enabled()) continue;
    worlds.push_back({world->ID, GetLevelData(world->levels->levels)});
  }
  return worlds;
}

std::vector<DataManager::LevelData> DataManager::GetLevelData(
    std::span<const Handle<Object>> levels) {
  std::vector<LevelData> records;
  for (int i = 0; i < std::ssize(levels); ++i) {
    // IDs count from 1 in the order of the list: index 0 becomes level 1, unlocked, and index 1
    // becomes level 2, locked.
    records.push_back({.ID = i + 1, .isLocked = i > 0});
    Log("LEVEL {} is {}", i, levels[i]->name());
  }
  for (std::size_t i = 0; i < levels.size(); ++i) {
    for (std::size_t j = 0; j < levels.size(); ++j) {
      // A repeated level is only logged and keeps both records. Each pair is reported twice, as 0
      // and 2 and then as 2 and 0.
      if (i != j && levels[i] == levels[j]) {
        Log("duplicate level found at index {} and {} {}", i, j, levels[i]->name());
      }
    }
  }
  return records;
}

void DataManager::SettingUpFilePath() {
  filePath = Application::persistentDataPath() / (fileName + (isBinary() ? ".bin" : ".xml"));
}

void DataManager::SaveWorldsToFile(std::span<const WorldData> worldsData) {
  isBinary() ? SaveDataToBinaryFile(worldsData) : SaveDataToXMLFile(worldsData);
}

std::vector<DataManager::WorldData> DataManager::LoadWorldsFromFile() {
  return isBinary() ? LoadDataFromBinaryFile() : LoadDataFromXMLFile();
}

void DataManager::SaveAs(std::string_view format, std::span<const WorldData> data) {
  SettingUpFilePath();
  data.empty() ? Log("Data is Null") : Log("Saving Data to {} File", format);
}

std::vector<DataManager::WorldData> DataManager::LoadAs(std::string_view format) {
  SettingUpFilePath();
  // With the error code, a failed check counts as a missing file and does not throw.
  if (std::error_code ignored; std::filesystem::exists(filePath, ignored)) {
    Log("Loading Data from {} File", format);
  } else {
    Log("{} is not exists", filePath.string());
  }
  return {};
}

void DataManager::Describe(Schema<DataManager>& schema) {
  schema.Field("fileName", &DataManager::fileName)
      .Field("serilizationMethod", &DataManager::serilizationMethod);
}

}  // namespace game::dots
