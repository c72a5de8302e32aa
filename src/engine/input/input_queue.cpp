/*
 * Holds events in one process-wide queue until a frame can take them. Deliver opens a frame in
 * InputState and offers events from the front until one is refused; that one and all behind it
 * wait for the next frame, which keeps their order. Key names and window coordinates are
 * translated here too.
 */
#include "engine/input/input_queue.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include "engine/base/process_wide.h"
#include "engine/input/input_state.h"
#include "engine/system/screen.h"

namespace game::inline engine {
namespace {

auto& waiting = ProcessWide<std::deque<InputEvent>>();

/// The keys that follow the letters, in the order of `Key`.
constexpr std::string_view kKeyNames[] = {"Left",        "Right",    "Up",    "Down",   "Return",
                                          "KeypadEnter", "Escape",   "Home",  "Menu",   "Space",
                                          "Backspace",   "F1",       "F2",    "Pad0",   "Pad1",
                                          "PadLeft",     "PadRight", "PadUp", "PadDown"};
constexpr int kFirstNamedKey = static_cast<int>(Key::Z) + 1;
// Catches a key without a name, but not names in the wrong order.
static_assert(kFirstNamedKey + std::size(kKeyNames) == kKeyCount);

bool IsMovement(const InputEvent& event) {
  const auto* pointer = std::get_if<PointerEvent>(&event);
  return pointer ? pointer->kind == PointerEvent::Move : std::holds_alternative<StickEvent>(event);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  if (name.size() == 1) {
    // The cast keeps toupper defined for bytes above 127. "q" and "Q" both give 16.
    const int letter = std::toupper(static_cast<unsigned char>(name[0]));
    if (letter >= 'A' && letter <= 'Z') return static_cast<Key>(letter - 'A');
  }
  const auto* found = std::ranges::find(kKeyNames, name);
  if (found == std::end(kKeyNames)) return std::nullopt;
  // "Right" is at index 1 and gives 26 + 1 = 27. These names have to match in case.
  return static_cast<Key>(kFirstNamedKey + (found - kKeyNames));
}

void InputQueue::Push(InputEvent event) { waiting.push_back(std::move(event)); }

// An empty queue is not urgent.
bool InputQueue::isUrgent() { return !std::ranges::all_of(waiting, IsMovement); }

void InputQueue::Deliver() {
  InputState& state = InputState::Current();
  // Has to come first, or the changes of the last frame would hold back new events.
  state.BeginFrame();
  const auto take = [&state](const auto& event) { return state.Take(event); };
  while (!waiting.empty() && std::visit(take, waiting.front())) waiting.pop_front();
}

Vec2 WindowToScreen(Vec2 pixel) {
  const Rect place = Screen::placeInWindow();
  // The y axis turns over: in a window 600 high with place.y at 50, pixel 100 becomes 600 - 100 -
  // 50 = 450.
  return {pixel.x - place.x, Screen::windowSize().y - pixel.y - place.y};
}

Vec2 ScreenToWindow(Vec2 screenPoint) {
  const Rect place = Screen::placeInWindow();
  return {screenPoint.x + place.x, Screen::windowSize().y - screenPoint.y - place.y};
}

}  // namespace game::inline engine
