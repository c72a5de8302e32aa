// Text, drawn sharp at whatever size it comes out on the screen.
//
// Code that only sets words asks for a `Text`, and gets whichever kind the object carries. The
// kinds differ only in the values that their fields start with. All digits are equally wide, so
// that a running number stands still.
#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/type/font.h"
#include "engine/render/type/text_layout.h"

namespace game::inline engine {

class Text : public Renderer {
 public:
  std::string text;  ///< UTF-8.
  const Font* font = Font::Load("text");
  float size = 1;  ///< The height of an em, in units.
  Color color;
  /// Which point of the block lies at the object, in fractions from its bottom left. Lines are
  /// aligned the same way: x = 0 is flush left, 0.5 centred.
  Vec2 pivot{0.5f};
  /// In units; 0 for no limit. Lines wrap at the width, and text that still does not fit shrinks.
  Vec2 box;
  /// While false, a line that is too wide shrinks at once.
  bool wraps = true;
  float lineHeight = 1.25f;  ///< In ems.
  /// Whether <b>...</b> and <color=NAME>...</color> are obeyed. Anything else shows as written.
  bool marks = false;

  Vec2 shadow;        ///< Its offset in ems; zero for none.
  float outline = 0;  ///< Its width in ems; 0 for none.

  /// Where the glyphs are, for the fields as they are now.
  const TextLayout& layout() const;

  Bounds localBounds() const override;
  void Draw(Brush& brush) override;

  static void Describe(Schema<Text>& schema);

 protected:
  bool NoteLook() override;
  void LooksTheSame() override;

 private:
  struct Look {
    long layoutRevision = -1;
    Color color;
    Color tint;
    Vec2 shadow;
    float outline = 0;

    bool operator==(const Look&) const = default;
  };

  /// Notes the em's size on the screen, and says whether it differs from the frame before.
  bool IsChangingSize(float pixels);

  mutable TextLayout layout_;
  mutable std::string laidOutText_;
  mutable TextFormat laidOutFormat_;
  mutable long layoutRevision_ = 0;
  Look noted_;

  float drawnPixels_ = 0;
  long drawnFrame_ = -1;
  bool changingSize_ = false;
};

/// Plain text, in the text face unless it names another.
class TextMesh : public Text {};

/// Text in the display face with a drop shadow, for counters and headings.
class BitmapText : public Text {
 public:
  BitmapText();
};

/// Text in the display face with an outline and marks, to be read over any picture.
class RichText : public Text {
 public:
  RichText();
};

/// Text that keeps its object at one point of the screen, and whose `size` is in pixels.
class ScreenText : public Text {
 public:
  Vec2 screenPoint{0.5f};  ///< In fractions from the bottom left.

  ScreenText();
  void OnLateFrame() override;

  static void Describe(Schema<ScreenText>& schema);
};

}  // namespace game::inline engine
