// The classes of component that data can name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "engine/data/schema.h"

namespace game::inline engine {

class Component;

struct ComponentType {
  std::string name;  ///< The class's name without its namespaces.
  Component* (*make)();
  const TypeTable& table;

  template <class T>
  static const ComponentType& Of() {
    static const ComponentType type{ClassName(typeid(T)), []() -> Component* { return new T(); },
                                    TableOf<T>()};
    return type;
  }

  /// Registering a class again does nothing; two classes may not share a name.
  static void Register(const ComponentType& type);
  /// The registered class of that name, or null.
  static const ComponentType* Named(std::string_view name);
  /// Every registered class, by name.
  static std::vector<const ComponentType*> All();
};

/// Lets scenes and prefabs use these classes, each under its own name.
template <class... Types>
void RegisterComponents() {
  (ComponentType::Register(ComponentType::Of<Types>()), ...);
}

}  // namespace game::inline engine
