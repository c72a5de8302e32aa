/*
 * Implements the scene's tree with its activity, components and transforms. The local position,
 * rotation and scale are what is stored; the world matrix is a cache, marked stale on a change and
 * rebuilt when next asked for. A change of activity first spreads through the whole subtree and
 * only then settles the components, so their hooks see a tree that is already up to date.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/base/guard.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace game::inline engine {
namespace {

/// Divides by axis; one that is divided by 0 reads as 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  // For example, (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
  for (int axis = 0; axis < 3; ++axis)
    value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

LayerMask LayerNamed(std::string_view name) {
  // A name's index is its bit: "Default" at index 0 gives 1, which is kDefaultLayer, and the next
  // new name gives 2.
  static std::vector<std::string> names{"Default"};
  const auto index = std::ranges::find(names, name) - names.begin();
  // Reached only by a new name when all 32 bits are taken; shifting by 32 would be undefined.
  if (index == std::numeric_limits<LayerMask>::digits) throw DataError("too many layers");
  if (index == std::ssize(names)) names.emplace_back(name);
  return LayerMask{1} << index;
}

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

std::vector<Object*> Object::children() const {
  std::vector<Object*> all;
  for (const auto& child : children_) all.push_back(child.get());
  return all;
}

std::vector<Object*> Object::subtree() {
  std::vector<Object*> all;
  // A stack in place of recursion. Children are pushed last to first, so the first is popped next:
  // A with children B and C gives A, B, all below B, then C.
  for (std::vector<Object*> pending{this}; !pending.empty();) {
    const auto& children = all.emplace_back(pending.back())->children_;
    pending.pop_back();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(it->get());
  }
  return all;
}

Handle<Object> Object::Child(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name, so when the rest of the path is missing below one of them, the
    // next is tried.
    if (Handle<Object> found = child->Child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object& Object::AddChild(std::string name) {
  Object& child = World::Insert(World::NewObject(std::move(name)), this);
  // A new child starts on its parent's layer, so a layer reaches down only to children added after
  // it was set.
  child.layer = layer;
  return child;
}

void Object::SetParent(Object* parent) {
  if (parent == parent_) return;
  // Walks up from the new parent; meeting this object there means the move would close the tree
  // into a loop.
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) return LogError("{} cannot be put inside itself", path());
  }
  if (!parent_ && !isSceneRoot_) return LogError("the template {} cannot be moved", name_);

  // Read while the old parent still applies, since all three depend on it.
  const Vec3 oldPosition = position();
  const Quat oldRotation = rotation();
  const Vec3 oldScale = worldScale();
  World::Insert(World::Extract(*this), parent);
  SetPosition(oldPosition);
  SetRotation(oldRotation);
  // A world scale of 6 below a parent of scale 2 becomes a local scale of 3.
  SetLocalScale(parent ? Unscale(oldScale, parent->worldScale()) : oldScale);
  // Comes last, so that hooks find the object in its new place.
  RefreshActive();
}

void Object::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  // Runs after the walk, so hooks may change the tree. Settle goes by the state at its turn, which
  // an earlier hook may have changed again.
  for (Component* component : affected) component->Settle();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  // An object without a parent is active only as a scene root, which keeps templates and all below
  // them inactive.
  const bool active = activeSelf_ && (parent_ ? parent_->active_ : isSceneRoot_);
  // Nothing below can change either, since a child depends only on its own switch and this flag.
  if (active == active_) return;
  active_ = active;
  World::Changed();
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActive(affected);
}

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept_ = true;
}

void Object::Destroy(float afterSeconds) {
  if (afterSeconds > 0) {
    Scheduler::CallAfter(*this, {}, afterSeconds, [this] { World::Doom(*this); });
  } else {
    World::Doom(*this);
  }
}

std::vector<Component*> Object::components() const {
  std::vector<Component*> all;
  for (const auto& component : components_) all.push_back(component.get());
  return all;
}

Component& Object::Attach(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.make());
  component.object_ = this;
  component.type_ = &type;
  if (active_) World::Changed();
  return component;
}

Component& Object::Add(const ComponentType& type) {
  Component& component = Attach(type);
  // On an inactive object this runs no OnCreated; that waits until RefreshActive reaches the
  // component.
  component.Settle();
  return component;
}

Component& Object::AddCopyOf(const Component& original) {
  Component& copy = Attach(original.type());
  // Copied before Settle, so that OnCreated already sees the fields.
  copy.type().table.CopyFields(static_cast<const Referent*>(&original),
                               static_cast<Referent*>(&copy), {});
  copy.Settle();
  return copy;
}

bool Object::Send(std::string_view method, const Argument& argument) {
  bool received = false;
  // Goes by index and asks again each time, because a called method may add components, which then
  // receive the message too, or deactivate the object, which ends the loop.
  for (size_t i = 0; active_ && i < components_.size(); ++i) {
    received |= components_[i]->Call(method, argument);
  }
  return received;
}

void Object::SendRequired(std::string_view method, const Argument& argument) {
  if (!Send(method, argument)) LogError("nothing on {} receives the message {}", path(), method);
}

void Object::Notify(const std::function<void(Component&)>& hook) {
  for (Component* component : components()) {
    // Asked at each component's turn, so one that an earlier hook disabled is passed over.
    if (component->isActive()) Guarded(component, [&] { hook(*component); });
  }
}

// Many components set a place every frame that is mostly the same, which should leave the matrices
// of the object and all below it as they are.
void Object::SetLocalPosition(Vec3 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  InvalidateMatrix();
}

void Object::SetLocalRotation(Quat rotation) {
  // ToLocal and SetRotation use the conjugate as the inverse, which holds only for unit length.
  rotation = glm::normalize(rotation);
  if (rotation == localRotation_) return;
  localRotation_ = rotation;
  InvalidateMatrix();
}

void Object::SetLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  InvalidateMatrix();
}

Quat Object::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Object::worldScale() const {
  return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // Takes the parent's rotation off again, so that rotation() gives back the one asked for.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 point) {
  const Vec3 way = point - position();
  if (way == Vec3(0)) return;
  // A positive pitch turns the z axis down, hence the minus: a point at (0, 1, 1) from here gives
  // -45 degrees.
  const float pitch = std::atan2(-way.y, std::hypot(way.x, way.z));
  SetEulerAngles(glm::degrees(Vec3{pitch, std::atan2(way.x, way.z), 0}));
}

const Mat4& Object::matrix() const {
  if (matrixIsStale_) {
    Mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns of the rotation makes the scale act first, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);
    // The parent's matrix is brought up to date before this one counts as fresh, so a rebuild
    // leaves no fresh matrix below a stale one. InvalidateMatrix relies on that when it stops
    // early.
    matrix_ = parent_ ? parent_->matrix() * local : local;
    matrixIsStale_ = false;
    ++matrixRevision_;
  }
  return matrix_;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  // Undoes the steps of matrix() from the outside in: ancestors, position, rotation, scale. At
  // position 10 with scale 2 and no rotation, 16 becomes 3. No matrix is inverted, so a scale of 0
  // does no harm.
  const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  return Unscale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

// Below a stale matrix every matrix is stale already.
void Object::InvalidateMatrix() {
  if (std::exchange(matrixIsStale_, true)) return;
  for (const auto& child : children_) child->InvalidateMatrix();
}

}  // namespace game::inline engine
