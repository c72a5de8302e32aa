// Shortcut: a key that clicks the widget on its object, whenever the pointer could.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace game::inline engine {

/// In data a key is written as the driver names it: "Space", "Left", "r".
template <>
struct Codec<Key> : PlainCodec<Key> {
  static void Read(const Source& source, Key& key);
};

}  // namespace game::inline engine

namespace game::ui {

class Shortcut : public Component {
 public:
  /// Escape stands for the back key of any device.
  Key key = Key::Escape;

  void OnFrame() override;

  static void Describe(Schema<Shortcut>& schema) { schema.Field("key", &Shortcut::key); }
};

}  // namespace game::ui
