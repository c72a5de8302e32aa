// Component: one piece of behaviour on an object, and the hooks through which the engine runs it.
//
// A scene's objects all exist, with fields and references set, before the first OnCreated. Hooks
// run in file order; every OnCreated comes before any OnBegin, and a component's OnBegin before its
// first OnFrame. An inactive object gets them when it is first activated. What a hook throws is
// logged as an error and ends only that call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/method_id.h"
#include "engine/data/schema.h"
#include "engine/motion/tween.h"
#include "engine/scene/component_type.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace game::inline engine {

class Collider;

class Component : public Tweener {
 public:
  static void Describe(Schema<Component>& schema);

  /// Once, when the object is first active, even if the component is disabled.
  virtual void OnCreated() {}
  /// Each time the component becomes active, or stops being so.
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  /// Once, before the first frame.
  virtual void OnBegin() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// After every OnFrame, delayed call, routine and tween of the frame.
  virtual void OnLateFrame() {}
  /// Once, at the end, if OnCreated ran.
  virtual void OnRemoved() {}

  /// The pointer went down on the object's collider.
  virtual void OnPress() {}
  /// Each later frame of that press, and its end, wherever the pointer is by then.
  virtual void OnPressDrag() {}
  virtual void OnRelease() {}
  /// The pointer left the object's collider.
  virtual void OnPressLeave() {}

  /// The object's collider, or its rigid body, began to touch a solid collider.
  virtual void OnContact(Collider& /*other*/) {}
  /// It began to overlap another collider, still does, or no longer does; one of them is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// The object's renderer came into view of some camera, or left the view of all.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  virtual void OnAppFocus(bool /*hasFocus*/) {}
  virtual void OnAppQuit() {}

  Object& object() const { return *object_; }
  /// The object's name.
  const std::string& name() const { return object_->name(); }
  const ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the scene.
  bool isActive() const { return enabled_ && object_->isActive(); }

  /// Removes the component from its object at the end of the frame.
  void Remove();

  /// Calls a described method by name; false when there is none of that name.
  bool Call(std::string_view method, const Argument& argument = {});

  /// Calls a method after some game time, in a later frame at the earliest. The call survives
  /// deactivation and ends with the component.
  template <class Class>
  void CallAfter(float seconds, void (Class::*method)()) {
    Schedule(seconds, method, [this, method] { (static_cast<Class*>(this)->*method)(); });
  }
  void CallAfter(float seconds, std::function<void()> call) {
    Schedule(seconds, {}, std::move(call));
  }
  /// Cancels the pending calls of one method, or all of this component's.
  void CancelCalls(MethodId method);
  void CancelCalls();

  /// Runs a routine's first step now. Routines stop when the object is deactivated, and one may
  /// stop or restart itself: it then runs on to its next wait.
  template <class Class, class... Params, class... Args>
  void StartRoutine(Routine (Class::*method)(Params...), Args&&... args) {
    Start(method, (static_cast<Class*>(this)->*method)(std::forward<Args>(args)...));
  }
  /// Stops the running routines of one method, or all of this component's.
  void StopRoutines(MethodId method);
  void StopRoutines();

 private:
  friend class Object;
  friend class World;

  void Schedule(float seconds, MethodId method, std::function<void()> call);
  void Start(MethodId method, Routine routine);
  /// Runs whichever of OnCreated, OnActivated and OnDeactivated the component's state calls for.
  void Settle();

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool activated_ = false;
  bool begun_ = false;
  bool doomed_ = false;
};

}  // namespace game::inline engine
