/*
 * Clicks the widget beside the component when its key goes down, and reads a key by name from
 * data, failing on an unknown name.
 */
#include "ui/buttons/shortcut.h"

#include "engine/input/input_queue.h"
#include "engine/widgets/widget.h"
#include "ui/buttons/key_presses.h"

namespace game::inline engine {

void Codec<Key>::Read(const Source& source, Key& key) {
  const std::optional<Key> named = KeyNamed(source.node.text);
  if (!named) source.node.Fail(fmt::format("there is no key \"{}\"", source.node.text));
  key = *named;
}

}  // namespace game::inline engine

namespace game::ui {

void Shortcut::OnFrame() {
  const bool isBack = key == Key::Escape;
  if (!(isBack ? Input::BackPressed() : Input::Pressed(key))) return;
  Widget& widget = *object().Get<Widget>();
  // The focus test comes first, so a widget that cannot be clicked never calls TakeBackPress.
  if (widget.CanTakeFocus() && (!isBack || TakeBackPress())) widget.Click();
}

}  // namespace game::ui
