/*
 * Lays out and draws text in a one-object scene, and checks widths, line breaks, marks, pixel
 * alignment and use of the font atlas. Tests change the fields of one `Text` and ask again, either
 * `layout()` for lines and glyphs or `RecordingBrush` for the quads that would be drawn.
 */
#include "engine/render/text.h"

#include <set>

#include "engine/support/bare_engine_test.h"
#include "engine/support/recording_brush.h"
#include "engine/system/screen.h"

namespace game::test {
namespace {

class TextTest : public BareEngineTest {
 protected:
  Text& Make(const std::string& component) {
    // The uneven position keeps the text from lying on whole pixels by chance.
    Open(kCamera + "<Object name='Words' position='0.123 0.456'>" + component + "</Object>");
    return *Find<Text>();
  }
  // Leaves the new words in the text but returns a plain number, so several calls may stand in one
  // expression.
  static float WidthOf(Text& text, std::string words) {
    text.text = std::move(words);
    return text.layout().block.width;
  }
};

TEST_F(TextTest, LettersAreKernedAndDigitsStandStill) {
  Text& text = Make("<BitmapText/>");
  EXPECT_LT(WidthOf(text, "AV"), WidthOf(text, "A") + WidthOf(text, "V") - 0.01f);
  for (const char* time : {"11:11", "17:47", "04:29"}) {
    // Digits share one width and are not kerned, so a running clock does not jitter.
    EXPECT_FLOAT_EQ(WidthOf(text, time), WidthOf(text, "00:00")) << time;
  }
}

TEST_F(TextTest, WrapsBeforeItShrinks) {
  Text& text = Make("<TextMesh text='one two three\\nfour' size='2' box='8 0' pivot='0 1'/>");
  EXPECT_EQ(text.layout().lineCount, 3);
  EXPECT_EQ(text.layout().size, 2);
  // Spaces have no glyph here: "one" and "two" take 0 to 5, and 6 is the first letter of "three".
  EXPECT_EQ(text.layout().glyphs[6].pen.x, 0) << "\"three\" starts a line";

  // With wrapping off just the written line break is left, and the first line has to shrink to the
  // box's width of 8.
  text.wraps = false;
  EXPECT_EQ(text.layout().lineCount, 2);
  EXPECT_NEAR(text.layout().block.width, 8, 0.01f);
}

TEST_F(TextTest, NothingSpillsFromItsBox) {
  Text& text = Make("<TextMesh size='3' box='20 8'/>");
  std::string essay;
  for (int i = 0; i < 200; ++i) essay += "Jumpy word ";
  // Many words, one word with nowhere to break, more lines than fit, and bytes that are not valid
  // UTF-8. The last has a zero byte inside, so its length is passed along.
  for (const std::string& words : {essay, std::string(300, 'W'), std::string("a\n\n\n\n\ngy"),
                                   std::string("\xff\xc3(\xe2\x82 \0\t\xe9\xba\xbb", 11)}) {
    text.text = words;
    const std::vector<Quad> quads = RecordingBrush::QuadsOf(text);
    // Without a quad the checks below would pass unseen.
    EXPECT_FALSE(quads.empty()) << words;
    for (const Quad& quad : quads) {
      for (const Vec3& corner : quad.corners) {
        // A glyph's picture has a clear margin, and is moved to the nearest pixel.
        const Vec3 local = glm::abs(text.object().ToLocal(corner));
        ASSERT_TRUE(local.x <= 10.3f && local.y <= 4.3f) << words;
      }
    }
  }
}

TEST_F(TextTest, OnlyRichTextObeysMarksAndOnlyThoseItKnows) {
  Text& text = Make("<RichText font='text'/>");
  text.text = "a<b>b</b><color=#ff0000>c</color><color=nil><";
  const auto& glyphs = text.layout().glyphs;
  // The known marks vanish and leave "abc", while the unknown colour and the lone bracket are
  // shown as they are written. Glyph 3 is thus the bracket of `<color=nil>`, with no colour of its
  // own.
  ASSERT_EQ(glyphs.size(), std::string("abc<color=nil><").size());
  EXPECT_EQ(glyphs[1].font, Font::Load("bold"));
  EXPECT_EQ(glyphs[2].font, Font::Load("text"));
  EXPECT_EQ(glyphs[2].color, kRed);
  EXPECT_EQ(glyphs[3].color, std::nullopt);

  text.marks = false;
  EXPECT_EQ(text.layout().glyphs.size(), text.text.size());
}

TEST_F(TextTest, StillTextLiesTexelForPixelOnEveryScreen) {
  Text& text = Make("<TextMesh text='Sharp' size='2.3'/>");
  for (const Vec2& screen : {Vec2(800, 600), Vec2(1365, 767), Vec2(2560, 1440)}) {
    Screen::SetWindowSize(screen.x, screen.y);
    for (const Quad& quad : RecordingBrush::QuadsOf(text)) {
      const Vec2 low = Find<Camera>()->WorldToScreen(quad.corners[0]);
      const Vec2 high = Find<Camera>()->WorldToScreen(quad.corners[2]);
      EXPECT_LT(glm::distance(low, glm::round(low)), 0.01f);
      // As many pixels across as the glyph's picture has texels, so it is neither stretched nor
      // squeezed.
      EXPECT_NEAR(high.x - low.x, quad.uv.width * quad.texture->width, 0.01f);
    }
  }
}

TEST_F(TextTest, TheAtlasStaysSmallWhateverTheSizes) {
  Text& text = Make("<TextMesh text='W' size='2'/>");
  std::set<std::pair<float, float>> pictures;
  // The scale grows from 1 to 3.99 with a new value each frame. The place in the atlas identifies
  // a picture, so at most six were made for 300 sizes.
  for (int frame = 0; frame < 300; ++frame) {
    Frames(1);
    text.object().SetLocalScale(Vec3(1 + frame / 100.0f));
    text.look();  // As a window asks, before it records the frame.
    const Rect uv = RecordingBrush::QuadsOf(text).at(0).uv;
    pictures.emplace(uv.x, uv.y);
  }
  EXPECT_LE(pictures.size(), 6u) << "a scale tween";

  text.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::set<const Texture*> pages;
  // Here a size stays for two frames before the next, over 26 letters and 40 sizes, and the limit
  // is on atlas pages instead.
  for (int step = 0; step < 40; ++step) {
    Frames(2);
    text.size = 4 + step / 20.0f;
    for (const Quad& quad : RecordingBrush::QuadsOf(text)) pages.insert(quad.texture);
  }
  EXPECT_LE(pages.size(), 3u) << "many steady sizes";
}

}  // namespace
}  // namespace game::test
