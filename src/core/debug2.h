// Logging for a developer's experiments, which one switch silences.
#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/process_wide.h"
#include "engine/scene/object.h"

namespace game::core {

class Debug2 {
 public:
  Debug2() = delete;

  static inline bool& isDebugBuild = ProcessWide<bool>(true);

  /// Marks the line with "MYLOG:".
  static void Log(std::string_view message);
  /// The line ends with the path of `context`, if one is given.
  static void Log(std::string_view message, const Object* context);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);

  /// Debug lines never appear in the player's picture: they are described in the log.
  static void DrawLine(Vec3 start, Vec3 end, Color color = kWhite, float seconds = 0,
                       bool depthTest = true);
  static void DrawRay(Vec3 start, Vec3 direction, Color color = kWhite, float seconds = 0,
                      bool depthTest = true) {
    DrawLine(start, start + direction, color, seconds, depthTest);
  }
};

}  // namespace game::core
