// Tint: a colour that multiplies all that an object and its descendants draw.
//
// Tints within tints multiply too. They work through the colour of each renderer's material, which
// they replace, and leave a sprite's or a text's own `color` alone.
#pragma once

#include "engine/scene/component.h"

namespace game::inline engine {

class Tint : public Component {
 public:
  /// The object's tint, which is added if it has none.
  static Tint& Of(Object& object);

  Color color() const { return color_; }
  void SetColor(Color color);

  void OnCreated() override { SetColor(color_); }

  static void Describe(Schema<Tint>& schema);

 private:
  Color color_;
};

}  // namespace game::inline engine
