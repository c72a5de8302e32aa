/*
 * Brings a component's hooks in line with its state, and passes its delayed calls and routines to
 * the Scheduler. Settle is the centre: it compares what the component should be now with what its
 * flags say was last announced, and runs the hooks for the difference. SetEnabled leads there, as
 * do adding a component and switching its object.
 */
#include "engine/scene/component.h"

#include "engine/base/guard.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace game::inline engine {

void Component::Describe(Schema<Component>& schema) {
  schema.Field("enabled", &Component::enabled_);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before OnCreated the flag is only stored; Settle reads it once the component is created.
  if (created_) Settle();
}

void Component::Remove() { World::Doom(*this); }

bool Component::Call(std::string_view method, const Argument& argument) {
  const TypeTable::Method* described = type_->table.FindMethod(method);
  if (!described) return false;
  Guarded(this, [&] { described->call(static_cast<Referent*>(this), argument); });
  return true;
}

void Component::Schedule(float seconds, MethodId method, std::function<void()> call) {
  Scheduler::CallAfter(*this, method, seconds, std::move(call));
}

void Component::CancelCalls(MethodId method) { Scheduler::CancelCalls(*this, method); }

void Component::CancelCalls() { Scheduler::CancelCalls(*this); }

void Component::Start(MethodId method, Routine routine) {
  // Asks about the object alone, so a disabled component can still start routines. On an inactive
  // object the routine is dropped before its first step.
  if (object_->isActive()) {
    Scheduler::Start(*this, method, std::move(routine));
  } else {
    LogWarning("{} cannot start a routine while {} is inactive", type_->name, object_->path());
  }
}

void Component::StopRoutines(MethodId method) { Scheduler::StopRoutines(*this, method); }

void Component::StopRoutines() { Scheduler::StopRoutines(*this); }

void Component::Settle() {
  if (!object_->isActive()) {
    StopRoutines();
  } else if (!created_ && !doomed_) {
    // Set before the hook runs, so that a SetEnabled inside OnCreated, which enters Settle again,
    // does not create the component twice.
    created_ = true;
    Guarded(this, [this] { OnCreated(); });
  }

  // Asked only now, because OnCreated may have changed the answer.
  const bool active = created_ && isActive();
  if (active == activated_) return;
  // Recorded before the hook for the same reason: a nested Settle has to compare with the new
  // state.
  activated_ = active;
  if (active && !begun_) World::AwaitBegin(*this);
  Guarded(this, [&] { active ? OnActivated() : OnDeactivated(); });
}

}  // namespace game::inline engine
