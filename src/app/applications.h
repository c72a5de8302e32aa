// The games that the program can run, as assets/applications.xml lists them.
#pragma once

#include <string>
#include <string_view>

namespace game::app {

struct ApplicationInfo {
  std::string name;
  std::string title;  ///< Of the window.
  std::string firstScene;
  std::string preferences;  ///< A file in the persistent-data folder.

  /// The first of the list for an empty name. Throws DataError for an unknown one.
  static ApplicationInfo Named(std::string_view name);
};

}  // namespace game::app
