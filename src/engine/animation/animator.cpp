/*
 * Reads controllers from data and runs them as state machines over `ClipPlayer`. Each state is a
 * clip, so entering a state means beginning its clip, with a fade if asked. On a frame the present
 * clip advances first, and then the first transition whose conditions hold is taken, at most one a
 * frame. `raised_` holds the names of the parameters that are true, and `started_` tells whether
 * the first state has been entered since the object was last activated.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/data/assets.h"
#include "engine/data/attributes.h"

namespace game::inline engine {
namespace {

Clip ReadState(const DataNode& node) {
  const DataNode* file = node.Attribute("clip");
  // Length and loop come from the named clip, so the state may not give its own beside it.
  if (file) AllowOnly(node, {"name", "clip"});
  const Clip* named = file ? Read<const Clip*>(*file) : nullptr;
  // A copy, so that giving the state its name below leaves the shared clip as it is.
  Clip state = named ? *named : Clip::From(node);
  state.name = node.Required("name").text;
  return state;
}

}  // namespace

void AnimatorController::Transition::Describe(Schema<Transition>& schema) {
  schema.Field("from", &Transition::from)
      .Field("to", &Transition::to)
      .Field("if", &Transition::ifSet)
      .Field("unless", &Transition::unlessSet)
      .Field("on", &Transition::trigger)
      .Field("after", &Transition::after)
      .Field("fade", &Transition::fade);
}

const Clip* AnimatorController::State(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &Clip::name);
  return found == states.end() ? nullptr : &*found;
}

const AnimatorController* AnimatorController::Load(std::string_view name) {
  return CachedAsset<AnimatorController>(
      name, [name] { return From(DataNode::Load(RequireAsset("animations", name, "xml"))); });
}

AnimatorController AnimatorController::From(const DataNode& node) {
  AnimatorController controller;
  // All states are read before any transition, so a transition may stand above the states it
  // names.
  for (const DataNode& child : node.children) {
    if (child.name == "State") controller.states.push_back(ReadState(child));
  }
  // The first state is entered without a test, so there has to be one.
  if (controller.states.empty()) node.Fail("an animator needs a state");

  for (const DataNode& child : node.children) {
    if (child.name == "State") continue;
    if (child.name != "Transition") child.Fail(fmt::format("unknown element <{}>", child.name));
    controller.transitions.push_back(Read<Transition>(child));
    // `from` may be left out, but `to` may not. Checking both here lets `OnFrame` use the state it
    // looks up without a null test.
    for (const DataNode* end : {child.Attribute("from"), &child.Required("to")}) {
      if (end && !controller.State(end->text)) {
        end->Fail(fmt::format("there is no state \"{}\"", end->text));
      }
    }
  }
  return controller;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (value) {
    raised_.emplace(name);
  } else {
    raised_.erase(std::string(name));
  }
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
  if (const Clip* wanted = controller ? controller->State(state) : nullptr) {
    // A duration of 0.25 during a clip of 2 seconds fades for 0.5 seconds. Before any clip has
    // begun there is no length to measure by, so there is no fade.
    Enter(*wanted, clip() ? normalizedDuration * clip()->length : 0);
  } else {
    LogError("{} has no animator state \"{}\"", object().path(), state);
  }
}

std::string_view Animator::state() const { return clip() ? clip()->name : std::string_view(); }

void Animator::Enter(const Clip& state, float fadeSeconds) {
  started_ = true;
  Begin(state, 0, fadeSeconds);
  // Shows the state at once rather than on the next frame; with a fade, this first pose is still
  // the old look.
  Pose();
}

void Animator::OnActivated() {
  if (controller && !started_) Enter(controller->states.front(), 0);
}

void Animator::OnDeactivated() {
  // Disabling the component alone keeps the present state.
  if (!object().isActive()) started_ = false;
}

bool Animator::Allows(const AnimatorController::Transition& transition) const {
  const auto& [from, to, ifSet, unlessSet, trigger, after, fade] = transition;
  // Without `from`, a transition into the present state needs a trigger. Otherwise one with `if`
  // would start its state over on each frame while the flag is up.
  const bool applies = from.empty() ? to != state() || !trigger.empty() : from == state();
  // The time is not wrapped, so on a looping clip an `after` of 1.5 waits for a lap and a half.
  return applies && (ifSet.empty() || GetBool(ifSet)) && !GetBool(unlessSet) &&
         (trigger.empty() || GetBool(trigger)) && normalizedTime() >= after;
}

void Animator::OnFrame() {
  if (!controller) return;
  if (!started_) Enter(controller->states.front(), 0);
  Advance();
  for (const auto& transition : controller->transitions) {
    // Events called by `Advance` may have deactivated the object, and then no state may be
    // entered.
    if (!started_ || !Allows(transition)) continue;
    // Lowered before `Enter`, whose pose can run hooks: a trigger that they raise again is kept
    // for a later frame.
    raised_.erase(transition.trigger);
    Enter(*controller->State(transition.to), transition.fade);
    return;
  }
}

void Animator::Describe(Schema<Animator>& schema) {
  schema.Base<ClipPlayer>().Field("controller", &Animator::controller);
}

}  // namespace game::inline engine
