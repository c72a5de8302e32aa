// Object: a named place in the scene's tree, with a transform and components.
//
// Objects come from scenes, from Instantiate and from CreateObject (see world.h). Destruction takes
// effect at the end of the frame, so a plain pointer or reference is good for the length of a hook.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/data/schema.h"
#include "engine/scene/component_type.h"

namespace game::inline engine {

class Component;
struct Placement;

/// A set of render layers, one bit each. Cameras draw, and take presses for, only their own.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kDefaultLayer = 1;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
/// The bit of a layer; a name gets one at its first use.
LayerMask LayerNamed(std::string_view name);

class Object final : public Referent {
 public:
  ~Object() override;

  std::string tag;
  LayerMask layer = kDefaultLayer;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, such as "Board/Layer1/bamboo_2".
  std::string path() const;

  // The tree

  Handle<Object> parent() const { return parent_; }
  /// A copy, so the tree may change during the loop.
  std::vector<Object*> children() const;
  /// This object and everything below it, depth first, inactive ones too.
  std::vector<Object*> subtree();
  /// The child at a path such as "Icon" or "Bar/Text", active or not; empty when there is none.
  Handle<Object> Child(std::string_view path) const;
  /// Becomes the last child of `parent`, or a root for null, without moving in the world.
  void SetParent(Object* parent);

  // Life

  /// The object's own switch.
  bool isActiveSelf() const { return activeSelf_; }
  /// Switched on, with all its ancestors, in the running scene. Templates never are.
  bool isActive() const { return active_; }
  void SetActive(bool active);
  /// Makes this a root that scene loads leave alone.
  void KeepAcrossScenes();
  /// Removes the object and its descendants at the end of the frame, or after some game time.
  void Destroy(float afterSeconds = 0);

  // Components

  /// The first component that is a T; empty when there is none.
  template <class T>
  Handle<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The T on the child at that path; empty when either is missing.
  template <class T>
  Handle<T> Child(std::string_view path) const {
    const Object* child = Child(path);
    return child ? child->Get<T>() : nullptr;
  }
  /// The first T on this object or below it, inactive objects included.
  template <class T>
  Handle<T> GetInChildren() const {
    if (Handle<T> own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (Handle<T> found = child->template GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  /// Every T on this object and below it, inactive objects included.
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    for (const Object* object : subtree()) {
      for (const auto& component : object->components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    }
    return all;
  }
  std::vector<Component*> components() const;

  /// Adds a component; on an active object its OnCreated runs at once.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(ComponentType::Of<T>()));
  }
  Component& Add(const ComponentType& type);
  /// Adds a component of the same class as `original`, with its described fields.
  Component& AddCopyOf(const Component& original);

  /// Calls the described method of that name on each component that has one, and says whether any
  /// had. An inactive object receives nothing.
  bool Send(std::string_view method, const Argument& argument = {});
  /// As Send, but it is an error when nothing receives the message.
  void SendRequired(std::string_view method, const Argument& argument = {});
  /// Runs a hook on each active component: `Notify([](Component& c) { c.OnPress(); })`.
  void Notify(const std::function<void(Component&)>& hook);

  // Transform. What is not called local is in the world.

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 position() const { return Vec3(matrix()[3]); }
  Quat rotation() const;
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  /// The product of the local scales from the root down.
  Vec3 worldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  /// Moves along, or turns about, the object's own axes.
  void Translate(Vec3 offset) { SetPosition(position() + rotation() * offset); }
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
  /// Turns the object's z axis towards a point, keeping its y axis as upright as can be.
  void LookAt(Vec3 point);

  /// From local space to the world.
  const Mat4& matrix() const;
  /// Changes whenever the matrix is worked out anew, after a change of place here or above.
  std::uint64_t matrixRevision() const {
    matrix();
    return matrixRevision_;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }
  /// An axis that is scaled to nothing reads as 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class World;
  friend class SceneBuilder;
  friend Object& CreateObject(std::string name, Object* parent);
  friend Object& Instantiate(const Object& original, const Placement& placement);

  explicit Object(std::string name);

  Object& AddChild(std::string name);
  /// Adds a component without running its hooks.
  Component& Attach(const ComponentType& type);
  /// Brings `active_` up to date from here down, then runs the hooks that this calls for.
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void InvalidateMatrix();

  // First, beside `layer`, since whether a picture is current is asked of them every frame. With
  // it they take 16 bytes, which never straddle two cache lines.
  mutable bool matrixIsStale_ = true;
  mutable std::uint64_t matrixRevision_ = 0;
  std::string name_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable Mat4 matrix_;

  bool activeSelf_ = true;
  bool active_ = false;
  bool isSceneRoot_ = false;
  bool kept_ = false;
  bool doomed_ = false;
};

}  // namespace game::inline engine
