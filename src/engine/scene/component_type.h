// The classes of component that data can name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/strings.h"
#include "engine/data/schema.h"

namespace game::inline engine {

class Component;

struct ComponentType {
  /// Which of the hooks that run every frame the class has, itself or through a base of its own.
  /// A frame calls no others, which would do nothing.
  struct FrameHooks {
    bool physicsStep = true;
    bool frame = true;
    bool lateFrame = true;
  };

  std::string name;  ///< The class's name without its namespaces.
  Component* (*make)();
  const TypeTable& table;
  FrameHooks hooks;

  template <class T>
  static const ComponentType& Of() {
    // A hook that no class below Component defines is named as Component's own.
    using Inherited = void (Component::*)();
    static const ComponentType type{
        ClassName(typeid(T)),
        []() -> Component* { return new T(); },
        TableOf<T>(),
        {.physicsStep = !std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>,
         .frame = !std::is_same_v<decltype(&T::OnFrame), Inherited>,
         .lateFrame = !std::is_same_v<decltype(&T::OnLateFrame), Inherited>}};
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
