/*
 * Builds trees of objects from data in two passes. Build makes the objects, sets their properties
 * and attaches the components; ReadFields then fills in the components' fields, when every object
 * they may name by path exists. Prefab does both at once and keeps the result by name, while
 * ReadFields can also be called for a few components at a time. References are resolved by walking
 * the tree from the object that owns the field.
 */
#include "engine/scene/scene_builder.h"

#include <map>

#include "engine/data/composition.h"
#include "engine/scene/world.h"

namespace game::inline engine {
namespace {

void SetProperty(Object& object, const DataNode& property) {
  const std::string& name = property.name;
  if (name == "name") {
    object.SetName(property.text);
  } else if (name == "position") {
    object.SetLocalPosition(Read<Vec3>(property));
  } else if (name == "rotation") {
    object.SetLocalEulerAngles(Read<Vec3>(property));
  } else if (name == "scale") {
    // One number scales all axes and two leave z at 1: "2" gives (2, 2, 2) and "2 3" gives (2, 3,
    // 1).
    const size_t count = Words(property.text).size();
    object.SetLocalScale(count == 1   ? Vec3(Read<float>(property))
                         : count == 2 ? Vec3(Read<Vec2>(property), 1)
                                      : Read<Vec3>(property));
  } else if (name == "tag") {
    object.tag = property.text;
  } else if (name == "layer") {
    object.layer = LayerNamed(property.text);
  } else if (name == "active") {
    // The tree being built is not active, so this only records the switch and runs no hooks.
    object.SetActive(Read<bool>(property));
  } else {
    property.Fail(fmt::format("\"{}\" is neither a property nor a parameter of this object", name));
  }
}

/// The object of that name in the smallest part of the tree around `from` that has one.
Object* Nearest(Object* from, std::string_view name) {
  for (; from; from = from->parent()) {
    // The search includes `from` itself and widens by one ancestor at a time. Within one subtree
    // the first match in depth-first order wins.
    for (Object* object : from->subtree()) {
      if (object->name() == name) return object;
    }
  }
  return nullptr;
}

Object* Follow(Object* at, std::string_view path) {
  // The topmost object's own name is not part of the path: "/UIEvents" is a child of it.
  if (path.starts_with('/')) {
    while (at && at->parent()) at = at->parent();
    path.remove_prefix(1);
  }
  for (const std::string_view step : Split(path, '/')) {
    // An earlier step found nothing, or ".." went above the top.
    if (!at) break;
    if (step.starts_with('@')) {
      at = Nearest(at, step.substr(1));
    } else if (step == "..") {
      at = at->parent();
    } else if (step != ".") {
      // Takes one name at a time, so the first child of that name is final. Object::Child, given a
      // whole path, would go on to siblings of the same name.
      at = at->Child(step);
    }
  }
  return at;
}

Object& Resolve(const Source& source) {
  constexpr std::string_view kPrefabMark = "prefab:";
  const std::string_view path = source.node.text;
  if (path.starts_with(kPrefabMark)) {
    try {
      return Prefab(path.substr(kPrefabMark.size()));
    } catch (const DataError& error) {
      // Reports the error again at the node that named the prefab.
      source.node.Fail(error.what());
    }
  }
  if (Object* object = Follow(source.owner, path)) return *object;
  source.node.Fail(
      fmt::format("{} names \"{}\", but there is no such object", source.node.name, path));
}

struct Templates {
  std::map<std::string, std::unique_ptr<Object>, std::less<>> byName;
};

Templates& templates = ProcessWide<Templates>();

}  // namespace

Referent* detail::ReadReference(const Source& source, ReferentTest test,
                                const std::type_info& wanted) {
  if (source.node.text.empty()) return nullptr;
  Object& object = Resolve(source);
  // The object itself comes first, then its components in order; the first that passes the test is
  // the reference.
  if (test(object)) return &object;
  for (Component* component : object.components()) {
    if (test(*component)) return component;
  }
  source.node.Fail(fmt::format("\"{}\" has no {}", source.node.text, ClassName(wanted)));
}

Object& Prefab(std::string_view name) {
  auto found = templates.byName.find(name);
  if (found == templates.byName.end()) {
    // Listed before its fields are read, so that templates may refer to each other.
    SceneBuilder builder(ComposePrefab(name));
    // Only ownership moves here, so the builder's pointers to the components stay good for
    // ReadFields. The iterator also stays valid when reading the fields adds further templates to
    // the map.
    found = templates.byName.emplace(name, builder.TakeTop()).first;
    try {
      builder.ReadFields();
    } catch (const DataError&) {
      // Takes out the half-read template, so that a later request composes it afresh instead of
      // finding it.
      templates.byName.erase(found);
      throw;
    }
  }
  return *found->second;
}

SceneBuilder::SceneBuilder(DataNode composed)
    : data_(std::move(composed)), top_(new Object(data_.Required("name").text)) {
  // The pending list points at nodes inside data_, which therefore has to stay unchanged until all
  // fields are read.
  Build(*top_, data_);
}

void SceneBuilder::Build(Object& object, const DataNode& node) {
  // A Scene node stands for no object of its own: its attributes are not applied, and TakeRoots
  // hands out the children of its top.
  const bool isScene = node.name == "Scene";
  if (!isScene) {
    // Set before the children are built, because AddChild passes the layer on.
    for (const DataNode& property : node.attributes) SetProperty(object, property);
  }
  for (const DataNode& child : node.children) {
    if (child.name == "Object") {
      Build(object.AddChild(child.Required("name").text), child);
      continue;
    }
    const ComponentType* type = ComponentType::Named(child.name);
    if (!type) child.Fail(fmt::format("there is no class of component \"{}\"", child.name));
    if (isScene) child.Fail("a component has to be inside an <Object>");
    pending_.push_back({&object.Attach(*type), &child});
  }
}

void SceneBuilder::ReadFields(size_t componentCount) {
  // done_ carries over between calls, so the work can be spread out: with 10 pending, calls for 4
  // each stop at 4, 8 and 10.
  for (; componentCount > 0 && !isDone(); --componentCount, ++done_) {
    const auto [component, node] = pending_[done_];
    // The component's own object goes along as the owner, from which relative paths such as "."
    // start.
    component->type().table.ReadFields(static_cast<Referent*>(component),
                                       {*node, &component->object()});
  }
}

float SceneBuilder::progress() const {
  return isDone() ? 1 : static_cast<float>(done_) / static_cast<float>(pending_.size());
}

std::vector<std::unique_ptr<Object>> SceneBuilder::TakeRoots() {
  return std::move(top_->children_);
}

}  // namespace game::inline engine
