// The objects of the running game: making them, finding them and sending to all of them.
//
// Searches see active objects only, in tree order, with those kept from earlier scenes first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/process_wide.h"
#include "engine/scene/component.h"

namespace game::inline engine {

/// An empty, active object at its parent's origin and on its parent's layer.
Object& CreateObject(std::string name, Object* parent = nullptr);

/// The template in prefabs/NAME.xml: an object that is never active and outlives every scene.
/// Throws DataError.
Object& Prefab(std::string_view name);

struct Placement {
  Object* parent = nullptr;      ///< The copy keeps the original's local transform under it.
  std::optional<Vec3> position;  ///< In the world.
  std::optional<Quat> rotation;  ///< In the world.
};

/// Copies a template, or any other object, into the scene under the same name. OnCreated runs at
/// once, after the copy has been placed.
Object& Instantiate(const Object& original, const Placement& placement = {});

/// The same for a component's object; returns that component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
  return *Instantiate(original.object(), placement).template Get<T>();
}

/// By name or path: "Text" is any object of that name, "Timer/Text" one whose parent is "Timer",
/// and "/Timer/Text" starts from a root.
Handle<Object> Find(std::string_view path);
Handle<Object> FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);

/// Sends a message to every active object. None has to receive it.
void Broadcast(std::string_view method, const Argument& argument = {});

/// Owns the objects and runs their hooks. Game code needs only the functions around it.
class World {
 public:
  static std::vector<Object*> ActiveObjects();
  /// The components of the active objects, disabled ones included. Good until the tree changes.
  static const std::vector<Component*>& Components();
  /// Changes whenever the answer of Components() does.
  static long version();
  /// How many objects the scene holds, inactive ones included.
  static int ObjectCount();

  /// Runs a hook on every active component that has begun and whose class has it.
  static void Run(void (Component::*hook)(), bool ComponentType::FrameHooks::*has);
  /// Runs OnBegin on the active components that have not had it.
  static void BeginNewComponents();
  /// Carries out the removals that have been asked for.
  static void RemoveDoomed();

  /// Removes what is not kept across scenes, then brings in the new roots and runs their OnCreated.
  static void ReplaceScene(std::vector<std::unique_ptr<Object>> roots);
  /// Removes everything.
  static void Clear();

 private:
  friend class Object;
  friend class Component;
  friend Object& CreateObject(std::string name, Object* parent);
  friend Object& Instantiate(const Object& original, const Placement& placement);
  friend Handle<Object> Find(std::string_view path);

  static std::unique_ptr<Object> NewObject(std::string name);
  static std::unique_ptr<Object> Clone(const Object& original);
  /// Puts an object under `parent`, or among the roots, without running hooks; and takes it out.
  static Object& Insert(std::unique_ptr<Object> object, Object* parent);
  static std::unique_ptr<Object> Extract(Object& object);
  static void Remove(const std::vector<Object*>& objects);
  static void Retire(Component& component);

  /// Visits the active objects in tree order until `visit` returns true; returns that object.
  template <class Visit>
  static Object* Search(const std::vector<std::unique_ptr<Object>>& objects, Visit&& visit);

  static void Changed();
  static void AwaitBegin(Component& component);
  static void Doom(Object& object);
  static void Doom(Component& component);
};

/// Every T on an active object, enabled or not. Cheap enough for every frame.
template <class T>
std::vector<T*> FindAll() {
  struct Cache {
    long version = -1;
    std::vector<T*> found;
  };
  static Cache& cache = ProcessWide<Cache>();
  if (cache.version != World::version()) {
    cache.version = World::version();
    cache.found.clear();
    for (Component* component : World::Components()) {
      if (auto* match = dynamic_cast<T*>(component)) cache.found.push_back(match);
    }
  }
  return cache.found;
}

/// The first T on an active object; empty when there is none.
template <class T>
Handle<T> Find() {
  const std::vector<T*> all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

/// The T on the object of that name or path; empty when either is missing.
template <class T>
Handle<T> Find(std::string_view path) {
  const Object* object = Find(path);
  return object ? object->Get<T>() : nullptr;
}

/// Switches an optional object, or an optional component's object, on or off.
void SetActiveIfPresent(Object* object, bool active);
void SetActiveIfPresent(const Component* component, bool active);

}  // namespace game::inline engine
