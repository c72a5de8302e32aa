#include "app/applications.h"

#include <fmt/format.h>

#include <vector>

#include "engine/data/assets.h"
#include "engine/data/data_node.h"

namespace game::app {

ApplicationInfo ApplicationInfo::Named(std::string_view name) {
  const DataNode list = DataNode::Load(AssetPath("applications.xml"));
  std::vector<std::string> others;
  for (const DataNode& entry : list.children) {
    ApplicationInfo info{.name = entry.Required("name").text,
                         .title = entry.Required("title").text,
                         .firstScene = entry.Required("firstScene").text,
                         .preferences = entry.Required("preferences").text};
    if (name.empty() || name == info.name) return info;
    others.push_back(info.name);
  }
  throw DataError(
      fmt::format("there is no application \"{}\": choose {}", name, fmt::join(others, ", ")));
}

}  // namespace game::app
