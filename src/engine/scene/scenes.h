// Scenes by name, and the change from one to the next.
//
// Every file under scenes/ is a scene: <Scene name="TitleScene" aliases="menu">. A load takes
// effect at the end of a frame, and the old scene is gone before the new one's first OnCreated. An
// unknown or broken scene is a logged error, and the current one stays. The last request wins.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_node.h"

namespace game::inline engine {

struct SceneLoad {
  float progress = 0;  ///< From 0 to 1.
  bool isDone = false;
};

class Scenes {
 public:
  /// The first name of the scene that is running; empty before there is one.
  static const std::string& current();
  /// Whether the running scene answers to that name.
  static bool IsCurrent(std::string_view name);
  static bool Exists(std::string_view name);
  /// Every name that can be loaded, aliases included, sorted.
  static std::vector<std::string> Names();

  static void Load(std::string_view name);
  /// Builds the scene over the coming frames while the current one runs on.
  static std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);
  /// False again once the requested scene has taken over, or has turned out to be broken.
  static bool isLoading();

  /// Adds a scene that has no file, or stands in for one that has, until the engine ends.
  static void Define(DataNode scene);

 private:
  friend class Engine;

  /// Works on the requested scene, and changes over if it is ready.
  static void FinishFrame();
};

}  // namespace game::inline engine
