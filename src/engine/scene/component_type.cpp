/*
 * Keeps one table for the whole process, from a class's name to its ComponentType, through which
 * data is turned into components.
 */
#include "engine/scene/component_type.h"

#include <map>
#include <stdexcept>

namespace game::inline engine {
namespace {

// The keys are views into each type's own name, so a registered type has to live as long as the
// table.
std::map<std::string_view, const ComponentType*>& Registry() {
  static std::map<std::string_view, const ComponentType*> registry;
  return registry;
}

}  // namespace

void ComponentType::Register(const ComponentType& type) {
  // emplace keeps an entry that is already there, so a different address means another class took
  // the name first.
  if (Registry().emplace(type.name, &type).first->second != &type) {
    throw std::logic_error("two classes of component are named " + type.name);
  }
}

const ComponentType* ComponentType::Named(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
  std::vector<const ComponentType*> all;
  for (const auto& [name, type] : Registry()) all.push_back(type);
  return all;
}

}  // namespace game::inline engine
