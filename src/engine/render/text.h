// Text, drawn sharp at whatever size it comes out on the screen.
//
// Code that only sets words asks for a `Text`, and gets whichever kind the object carries.
#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace game::inline engine {

struct Font;

class Text : public Renderer {
 public:
  std::string text;  ///< UTF-8.
  const Font* font = nullptr;
  float size = 1;  ///< The height of an em, in units.
  Color color;
  /// Which point of the block lies at the object, in fractions from its bottom left. Lines are
  /// aligned the same way: x = 0 is flush left, 0.5 centred.
  Vec2 pivot{0.5f};
  /// In units; 0 for no limit. Lines wrap at the width, and text that still does not fit shrinks.
  Vec2 box;

  Bounds localBounds() const override;
  void Draw(Brush& brush) override;

  static void Describe(Schema<Text>& schema);
};

/// Plain text, in the text face unless it names another.
class TextMesh : public Text {};

/// Text in the display face with a drop shadow, for counters and headings.
class BitmapText : public Text {};

/// Text with an outline, and <b> and <color=NAME> marks.
class RichText : public Text {};

}  // namespace game::inline engine
