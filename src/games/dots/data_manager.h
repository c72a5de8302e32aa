// DataManager: the records of the worlds and their levels, kept across scenes.
//
// They live in memory, and say only which level may follow which. What is stored is LevelManager's
// stars and unlocks: the save file has a name and log lines, but is never written or read.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/system/application.h"
#include "games/dots/levels_table.h"

namespace game::dots {

class DataManager : public Component {
 public:
  struct LevelData {
    int ID = 0;
    bool isLocked = true;
    TableLevel::StarsNumber starsNumber = TableLevel::StarsNumber::ZERO;
  };

  struct WorldData {
    int ID = 0;
    std::vector<LevelData> levelsData;

    /// Null when there is none.
    LevelData* FindLevelDataById(int levelID);
  };

  enum class SerilizationMethod { BINARY, XML };

  static inline auto& instance = ProcessWide<Handle<DataManager>>();

  std::string fileName = "connectdots";
  SerilizationMethod serilizationMethod = SerilizationMethod::BINARY;
  /// The records in force.
  std::vector<WorldData> filterdWorldsData;

  void OnCreated() override;

  /// Builds the records afresh, unless there is no world: only each world's level 1 is unlocked.
  void InitGameData();
  static std::vector<WorldData> LoadWorldsDataFromScene();
  static std::vector<LevelData> GetLevelData(std::span<const Handle<Object>> levels);
  /// Null when there is none.
  static WorldData* FindWorldDataById(int ID, std::span<WorldData> worldsData);

  /// These only log. Loading gives no records, so there are none to reset.
  void SaveWorldsToFile(std::span<const WorldData> worldsData);
  std::vector<WorldData> LoadWorldsFromFile();
  void SaveDataToBinaryFile(std::span<const WorldData> data) { SaveAs("Binary", data); }
  void SaveDataToXMLFile(std::span<const WorldData> data) { SaveAs("XML", data); }
  std::vector<WorldData> LoadDataFromBinaryFile() { return LoadAs("Binary"); }
  std::vector<WorldData> LoadDataFromXMLFile() { return LoadAs("XML"); }
  void ResetGameData() { LoadWorldsFromFile(); }
  void SettingUpFilePath();

  static std::filesystem::path GetAndroidFileFolder() { return Application::persistentDataPath(); }
  static std::filesystem::path GetIPhoneFileFolder() { return Application::persistentDataPath(); }
  static std::filesystem::path GetWP8FileFolder() { return Application::dataPath(); }
  static std::filesystem::path GetOthersFileFolder() { return Application::dataPath(); }

  static void Describe(Schema<DataManager>& schema);

 private:
  bool isBinary() const { return serilizationMethod == SerilizationMethod::BINARY; }
  void SaveAs(std::string_view format, std::span<const WorldData> data);
  std::vector<WorldData> LoadAs(std::string_view format);

  std::filesystem::path filePath;
};

constexpr auto EnumNames(DataManager::SerilizationMethod) {
  return std::to_array<std::string_view>({"BINARY", "XML"});
}

}  // namespace game::dots
