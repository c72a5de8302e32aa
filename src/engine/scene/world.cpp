/*
 * Owns the tree of objects and controls when they start, run their hooks and go. Each change to
 * what is active raises a version number, and the cached component lists are rebuilt when theirs
 * differs. Insertion runs no hooks; its callers activate the objects afterwards. Removal has two
 * stages: Doom only queues, and RemoveDoomed later deactivates, runs the last hooks and frees.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/guard.h"

namespace game::inline engine {
namespace {

struct State {
  std::vector<std::unique_ptr<Object>> roots;
  long version = 0;

  std::vector<Component*> components;
  // Differs from the first version, 0, so that the first lookup builds the list.
  long componentsVersion = -1;
  /// For each frame hook, those of `components` whose class has it.
  struct HookList {
    bool ComponentType::FrameHooks::*has = nullptr;
    long version = -1;
    std::vector<Component*> components;
  };
  std::vector<HookList> hooked;

  // Handles, because something queued may be freed before its turn; its entry then reads as empty
  // and is skipped.
  std::vector<Handle<Component>> awaitingBegin;
  std::vector<Handle<Object>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
};

State& state = ProcessWide<State>();

/// Those of World::Components() whose class has the hook. Good until the tree changes.
const std::vector<Component*>& Hooked(bool ComponentType::FrameHooks::*has) {
  auto hooked = std::ranges::find(state.hooked, has, &State::HookList::has);
  if (hooked == state.hooked.end()) hooked = state.hooked.insert(hooked, {.has = has});
  // Stores the current version and tests the previous one in a single step, so the list is
  // refilled only after a change.
  if (std::exchange(hooked->version, state.version) != state.version) {
    hooked->components.clear();
    for (Component* component : World::Components()) {
      if (component->type().hooks.*has) hooked->components.push_back(component);
    }
  }
  return hooked->components;
}

/// Whether the object's path ends in `path`; a leading slash stands for the top of the tree.
bool IsAt(const Object& object, std::string_view path) {
  // Matches from the end: for "Timer/Text" the name must be "Text", then the parent is tested
  // against "Timer". "/Timer/Text" leaves "/Timer" for the parent, whose slash at 0 demands that
  // it has no parent itself. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const size_t slash = path.rfind('/');
  if (object.name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  const Object* parent = object.parent();
  return slash == 0 ? !parent : parent && IsAt(*parent, path.substr(0, slash));
}

}  // namespace

// Goes depth first, each parent before its children. An inactive object is passed over together
// with everything below it.
template <class Visit>
Object* World::Search(const std::vector<std::unique_ptr<Object>>& objects, Visit&& visit) {
  for (const auto& object : objects) {
    if (!object->active_) continue;
    if (visit(*object)) return object.get();
    if (Object* found = Search(object->children_, visit)) return found;
  }
  return nullptr;
}

Object& CreateObject(std::string name, Object* parent) {
  Object& object = parent ? parent->AddChild(std::move(name))
                          : World::Insert(World::NewObject(std::move(name)), nullptr);
  object.RefreshActive();
  return object;
}

Object& Instantiate(const Object& original, const Placement& placement) {
  Object& copy = World::Insert(World::Clone(original), placement.parent);
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
  // Comes after the placement, so that hooks see the copy where it is to stand.
  copy.RefreshActive();
  return copy;
}

Handle<Object> Find(std::string_view path) {
  return World::Search(state.roots, [path](const Object& object) { return IsAt(object, path); });
}

Handle<Object> FindWithTag(std::string_view tag) {
  const std::vector<Object*> all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
  std::vector<Object*> all = World::ActiveObjects();
  std::erase_if(all, [tag](const Object* object) { return object->tag != tag; });
  return all;
}

void Broadcast(std::string_view method, const Argument& argument) {
  // Goes over a list taken beforehand, so a receiver may add objects or ask for removals without
  // disturbing the loop.
  for (Object* object : World::ActiveObjects()) object->Send(method, argument);
}

void SetActiveIfPresent(Object* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActiveIfPresent(const Component* component, bool active) {
  if (component) component->object().SetActive(active);
}

std::vector<Object*> World::ActiveObjects() {
  std::vector<Object*> all;
  Search(state.roots, [&](Object& object) {
    all.push_back(&object);
    return false;
  });
  return all;
}

const std::vector<Component*>& World::Components() {
  if (std::exchange(state.componentsVersion, state.version) != state.version) {
    state.components.clear();
    Search(state.roots, [](const Object& object) {
      for (const auto& component : object.components_) state.components.push_back(component.get());
      return false;
    });
  }
  return state.components;
}

long World::version() { return state.version; }

int World::ObjectCount() {
  size_t count = 0;
  for (const auto& root : state.roots) count += root->subtree().size();
  return static_cast<int>(count);
}

void World::Run(void (Component::*hook)(), bool ComponentType::FrameHooks::*has) {
  // A copy, since a hook may change the tree. Nothing in it is freed before the frame ends.
  const std::vector<Component*> called = Hooked(has);
  for (Component* component : called) {
    // Checked just before each call, since an earlier hook in this same run may have switched the
    // component off.
    if (component->begun_ && component->activated_)
      Guarded(component, [&] { (component->*hook)(); });
  }
}

void World::BeginNewComponents() {
  // OnBegin may bring in further components, which then begin in this same call. Taking the whole
  // queue out first lets them join a fresh one instead of the one being walked.
  while (!state.awaitingBegin.empty()) {
    for (Component* component : std::exchange(state.awaitingBegin, {})) {
      // An inactive component is dropped without being marked as begun, so it can still begin if
      // it is queued again. One that is queued twice begins once.
      if (!component || !component->activated_ || std::exchange(component->begun_, true)) continue;
      Guarded(component, [&] { component->OnBegin(); });
    }
  }
}

void World::RemoveDoomed() {
  // The last hooks may doom more, so this repeats until both queues stay empty.
  while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
    for (Component* component : std::exchange(state.doomedComponents, {})) {
      if (!component) continue;
      // Comes before the erase, which frees the component: OnRemoved needs it whole and still on
      // its object.
      Retire(*component);
      std::erase_if(component->object_->components_,
                    [component](const auto& other) { return other.get() == component; });
      Changed();
    }
    std::vector<Object*> objects;
    for (Object* object : std::exchange(state.doomedObjects, {})) {
      if (object) objects.push_back(object);
    }
    Remove(objects);
  }
}

void World::ReplaceScene(std::vector<std::unique_ptr<Object>> roots) {
  for (const auto& root : state.roots) {
    if (!root->kept_) Doom(*root);
  }
  // Empties the old scene before any new root goes in, so the two never share the tree.
  RemoveDoomed();

  std::vector<Component*> affected;
  // Every root is inserted and its affected components are collected before the first one settles,
  // so that a hook can reach objects under later roots.
  for (auto& root : roots) Insert(std::move(root), nullptr).SpreadActive(affected);
  for (Component* component : affected) component->Settle();
}

void World::Clear() {
  // Without the kept marks, replacing the scene with nothing removes every root.
  for (const auto& root : state.roots) root->kept_ = false;
  ReplaceScene({});
}

std::unique_ptr<Object> World::NewObject(std::string name) {
  return std::unique_ptr<Object>(new Object(std::move(name)));
}

// Works in two passes: the first builds the tree and notes which copy stands for which original,
// the second copies the component fields with that map. The result has no parent and is not in the
// scene until Insert.
std::unique_ptr<Object> World::Clone(const Object& original) {
  CloneMap clones;
  std::vector<std::pair<const Component*, Component*>> copies;
  const auto copyTree = [&](const auto& self, const Object& from, Object& to) -> void {
    clones[&from] = &to;
    to.tag = from.tag;
    to.layer = from.layer;
    to.activeSelf_ = from.activeSelf_;
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    for (const auto& component : from.components_) {
      Component* copy = &to.Attach(component->type());
      clones[component.get()] = copy;
      copies.emplace_back(component.get(), copy);
    }
    for (const auto& child : from.children_) self(self, *child, to.AddChild(child->name_));
  };
  std::unique_ptr<Object> root = NewObject(original.name_);
  copyTree(copyTree, original, *root);

  // Only now does every reference into the tree have a clone to lead to.
  for (const auto& [from, to] : copies) {
    to->type().table.CopyFields(static_cast<const Referent*>(from), static_cast<Referent*>(to),
                                clones);
  }
  return root;
}

Object& World::Insert(std::unique_ptr<Object> object, Object* parent) {
  object->parent_ = parent;
  object->isSceneRoot_ = !parent;
  object->InvalidateMatrix();
  // The cached lists hold only components of active objects, so an inactive newcomer leaves them
  // valid.
  if (object->active_) Changed();
  return *(parent ? parent->children_ : state.roots).emplace_back(std::move(object));
}

// The object has to be in its parent's list or among the roots, as the search result is used
// unchecked. Doom turns away templates, which are in neither.
std::unique_ptr<Object> World::Extract(Object& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : state.roots;
  const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> owned = std::move(*place);
  siblings.erase(place);
  Changed();
  return owned;
}

// All are deactivated, then all are told, and only then is any freed: a last hook may still use
// its neighbours.
void World::Remove(const std::vector<Object*>& objects) {
  for (Object* object : objects) object->SetActive(false);
  for (Object* root : objects) {
    for (const Object* object : root->subtree()) {
      for (Component* component : object->components()) Retire(*component);
    }
  }
  // Holds everything until the function ends. The list may name both an object and its ancestor,
  // and the ancestor must still exist when the child is taken out of it.
  std::vector<std::unique_ptr<Object>> freed;
  freed.reserve(objects.size());
  for (Object* object : objects) freed.push_back(Extract(*object));
}

void World::Retire(Component& component) {
  component.doomed_ = true;
  component.SetEnabled(false);
  // Clearing the flag makes OnRemoved run at most once, even if a component is retired again as
  // part of a doomed parent, and not at all for one that was never created.
  if (std::exchange(component.created_, false)) Guarded(&component, [&] { component.OnRemoved(); });
}

void World::Changed() { ++state.version; }

void World::AwaitBegin(Component& component) { state.awaitingBegin.push_back(&component); }

void World::Doom(Object& object) {
  if (!object.parent_ && !object.isSceneRoot_) {
    return LogError("the template {} cannot be destroyed", object.name_);
  }
  // The mark keeps a second request from queueing the object again.
  if (!std::exchange(object.doomed_, true)) state.doomedObjects.push_back(&object);
}

void World::Doom(Component& component) {
  if (!std::exchange(component.doomed_, true)) state.doomedComponents.push_back(&component);
}

}  // namespace game::inline engine
