#include "engine/widgets/focus.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"

namespace game::inline engine {
namespace {

constexpr float kAxisThreshold = 0.5f;
constexpr double kFirstRepeatSeconds = 0.4;
constexpr double kRepeatSeconds = 0.12;
/// How much more a step aside counts than one ahead, so that the focus keeps to rows and columns.
constexpr float kSidewaysWeight = 3;

struct FocusState {
  Handle<Widget> current;
  std::vector<Handle<Widget>> history;  ///< The latest last.
  bool keysInUse = false;
  long updatedFrame = -1;
  Vec2 heldDirection;
  double nextRepeatTime = 0;
};

FocusState& state = ProcessWide<FocusState>();

/// The direction that was pressed in this frame or has been held long enough to repeat; else zero.
Vec2 ReadStep() {
  const Vec2 axes(Input::Axis("Horizontal"), Input::Axis("Vertical"));
  const int stronger = std::abs(axes.x) > std::abs(axes.y) ? 0 : 1;
  Vec2 direction;
  if (std::abs(axes[stronger]) >= kAxisThreshold) direction[stronger] = glm::sign(axes[stronger]);

  const bool isNew = direction != state.heldDirection;
  if (!isNew && Time::realNow() < state.nextRepeatTime) return {};
  state.heldDirection = direction;
  state.nextRepeatTime = Time::realNow() + (isNew ? kFirstRepeatSeconds : kRepeatSeconds);
  return direction;
}

Widget* StartingWidget() {
  for (auto it = state.history.rbegin(); it != state.history.rend(); ++it) {
    if (*it && (*it)->CanTakeFocus()) return *it;
  }
  Widget* first = nullptr;
  for (Widget* widget : FindAll<Widget>()) {
    if (!widget->CanTakeFocus()) continue;
    if (widget->focusFirst) return widget;
    if (!first) first = widget;
  }
  return first;
}

Widget* Neighbour(const Widget& from, Vec2 direction) {
  constexpr float kLeastStepPixels = 1;
  Widget* nearest = nullptr;
  float leastCost = std::numeric_limits<float>::infinity();
  for (Widget* widget : FindAll<Widget>()) {
    if (!widget->CanTakeFocus()) continue;
    const Vec2 way = *widget->screenCenter() - *from.screenCenter();
    const float ahead = glm::dot(way, direction);
    const float cost = ahead + kSidewaysWeight * glm::length(way - direction * ahead);
    if (ahead >= kLeastStepPixels && cost < leastCost) {
      nearest = widget;
      leastCost = cost;
    }
  }
  return nearest;
}

void MoveTo(Widget* widget) {
  state.current = widget;
  if (!widget) return;
  std::erase_if(state.history, [&](const Widget* past) { return !past || past == widget; });
  state.history.emplace_back(widget);
}

}  // namespace

Handle<Widget> WidgetFocus::current() { return state.current; }

void WidgetFocus::Update() {
  if (std::exchange(state.updatedFrame, Time::frameCount()) == Time::frameCount()) return;

  const Vec2 step = ReadStep();
  if (step != Vec2() || Input::SelectPressed()) state.keysInUse = true;
  if (Input::PointerPressed()) state.keysInUse = false;

  Widget* focused = state.current;
  if (!state.keysInUse) {
    MoveTo(nullptr);
  } else if (!focused || !focused->CanTakeFocus()) {
    // The key that brings the focus up does nothing more: the player has yet to see where it is.
    MoveTo(StartingWidget());
  } else if (Input::SelectPressed()) {
    focused->Click();
  } else if (step != Vec2() && !focused->TakeStep(step)) {
    if (Widget* next = Neighbour(*focused, step)) MoveTo(next);
  }
}

}  // namespace game::inline engine
