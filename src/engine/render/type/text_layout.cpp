/*
 * Sets a string in stages, each working on the result of the one before. ToLetters strips the
 * marks and shapes the runs between them, ToWords groups the letters, and FitInBox breaks the
 * words into lines, at several sizes if need be, until they fit. LayOut then walks lines and
 * letters together to place the glyphs. Widths stay in ems up to there, so letters and words are
 * made once for all the sizes tried.
 */
#include "engine/render/type/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/data/codec.h"
#include "engine/render/type/font.h"

namespace game::inline engine {
namespace {

/// A longer word, such as an address, may be broken rather than shrink the text around it.
constexpr int kLongestWordGlyphs = 24;
constexpr int kShrinkSearchSteps = 12;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Letter : ShapedGlyph {
  const Font* font;
  std::optional<Color> color;
};

/// The marks that are open at some point of a text.
class Marks {
 public:
  /// Takes in the mark that the text starts with and returns its length; 0 when there is none.
  std::size_t Read(std::string_view text) {
    constexpr std::size_t kLongestMark = 48;
    // Without a closing bracket within 48 bytes, find gives npos, which plus 1 is 0, so the mark
    // is empty and is refused below.
    const std::string_view mark = text.substr(0, text.substr(0, kLongestMark).find('>') + 1);
    constexpr std::string_view kColor = "<color=";
    if (mark == "<b>" || mark == "</b>") {
      // Bold does not nest, so one closing mark ends it however often it was opened. Colours do
      // nest, and a closing mark with none open shows as written.
      bold_ = mark == "<b>";
    } else if (mark == "</color>" && !colors_.empty()) {
      colors_.pop_back();
    } else if (!mark.starts_with(kColor) ||
               !OpenColor(mark.substr(kColor.size(), mark.size() - kColor.size() - 1))) {
      return 0;
    }
    return mark.size();
  }

  bool bold() const { return bold_; }
  std::optional<Color> color() const {
    return colors_.empty() ? std::nullopt : std::optional(colors_.back());
  }

 private:
  bool OpenColor(std::string_view name) {
    try {
      colors_.push_back(engine::Read<Color>(DataNode().WithText(name)));
      return true;
    } catch (const DataError&) {
      return false;
    }
  }

  bool bold_ = false;
  std::vector<Color> colors_;
};

std::vector<Letter> ToLetters(std::string_view text, const TextFormat& format) {
  std::vector<Letter> letters;
  Marks marks;
  while (!text.empty()) {
    if (const std::size_t length = format.marks ? marks.Read(text) : 0) {
      text.remove_prefix(length);
      continue;
    }
    // The search starts at 1 because a bracket at 0 was refused as a mark and is now plain text.
    // This also makes each run at least one byte long, so that the loop ends.
    const std::string_view run = format.marks ? text.substr(0, text.find('<', 1)) : text;
    const Font& font = marks.bold() ? format.font->bold() : *format.font;
    for (const ShapedGlyph& glyph : font.Shape(run)) {
      letters.push_back({glyph, &font, marks.color()});
    }
    text.remove_prefix(run.size());
  }
  return letters;
}

/// Letters that stay together, in ems.
struct Word {
  std::size_t end = 0;  ///< One past its last letter, counting the spaces after it.
  float width = 0;
  float spaceAfter = 0;
  bool endsLine = false;
};

std::vector<Word> ToWords(std::span<const Letter> letters) {
  std::vector<Word> words(1);
  int length = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char character = letters[i].character;
    if (character == '\n') {
      words.back().endsLine = true;
      words.back().end = i + 1;
      // The new word exists even if nothing follows, so a line feed at the end of the text gives
      // an empty last line.
      words.push_back({i + 1});
      length = 0;
      continue;
    }
    if (character == ' ') {
      words.back().spaceAfter += letters[i].advance;
    } else {
      // A hyphen ends a word only after another letter: "well-known" may break after its hyphen,
      // but "-5" stays whole.
      const bool afterHyphen = length > 1 && letters[i - 1].character == '-';
      if (words.back().spaceAfter > 0 || afterHyphen || length == kLongestWordGlyphs) {
        words.emplace_back();
        length = 0;
      }
      words.back().width += letters[i].advance;
      ++length;
    }
    words.back().end = i + 1;
  }
  return words;
}

struct Line {
  std::size_t end = 0;
  float width = 0;  ///< In ems.
};

std::vector<Line> BreakLines(std::span<const Word> words, float widthInEms) {
  std::vector<Line> lines;
  const Word* previous = nullptr;
  for (const Word& word : words) {
    const bool continues = previous && !previous->endsLine;
    // Spaces count only once another word joins the line, so those at its end never widen it.
    // Words of 3 and 4 ems with a space of 0.25 between them need 7.25.
    const float joined = continues ? lines.back().width + previous->spaceAfter + word.width : 0;
    if (continues && joined <= widthInEms) {
      lines.back() = {word.end, joined};
    } else {
      lines.push_back({word.end, word.width});
    }
    previous = &word;
  }
  return lines;
}

/// The words as they come out at one size.
struct Setting {
  Setting(std::span<const Word> words, const TextFormat& format, float emSize) : size(emSize) {
    const auto limit = [](float side) { return side > 0 ? side : kUnlimited; };
    const Vec2 room(limit(format.box.x), limit(format.box.y));
    lines = BreakLines(words, format.wraps ? room.x / size : kUnlimited);
    extentInEms = {std::ranges::max(lines, {}, &Line::width).width,
                   static_cast<float>(lines.size()) * format.lineHeight};
    // A box of 100 by 50 and lines of 10 by 2.5 ems allow the smaller of 10 and 20. Text of spaces
    // alone has no width, so only its height can limit it.
    fittingSize = std::min(room.x / extentInEms.x, room.y / extentInEms.y);
  }

  float size;
  std::vector<Line> lines;
  Vec2 extentInEms;
  float fittingSize;  ///< The largest at which these same lines stay in the box.
};

Setting FitInBox(std::span<const Word> words, const TextFormat& format) {
  Setting best(words, format, format.size);
  if (best.fittingSize >= best.size) return best;

  // Scaling these lines down fits for certain, but breaking them anew may allow more.
  best.size = best.fittingSize;
  // From here on `best` fits and `tooLarge` does not. Between 6 and 10 the first trial is 8, and
  // the next is 9 or 7.
  float tooLarge = format.size;
  for (int step = 0; step < kShrinkSearchSteps; ++step) {
    Setting trial(words, format, (best.size + tooLarge) / 2);
    if (trial.fittingSize >= trial.size) {
      best = std::move(trial);
    } else {
      tooLarge = trial.size;
    }
  }
  return best;
}

}  // namespace

TextLayout LayOut(std::string_view text, const TextFormat& format) {
  if (text.empty() || format.size <= 0) return {};
  const std::vector<Letter> letters = ToLetters(text, format);
  const Setting setting = FitInBox(ToWords(letters), format);

  const Vec2 extent = setting.extentInEms * setting.size;
  TextLayout layout{
      .size = setting.size,
      .lineCount = static_cast<int>(setting.lines.size()),
      .block = {-extent.x * format.pivot.x, -extent.y * format.pivot.y, extent.x, extent.y}};

  // Half the line height and half the capitals' height below the top: 1.25 and 0.7 put the
  // baseline 0.975 ems down, with 0.275 clear above and below the capitals.
  float baseline =
      layout.block.top() - (format.lineHeight + format.font->capHeight()) / 2 * setting.size;
  std::size_t next = 0;
  for (const Line& line : setting.lines) {
    float pen = -line.width * format.pivot.x;
    for (; next < line.end; ++next) {
      const Letter& letter = letters[next];
      if (letter.character != ' ' && letter.character != '\n') {
        const Vec2 place((pen + letter.offset) * setting.size, baseline);
        layout.glyphs.push_back({letter.font, letter.index, place, letter.color});
      }
      pen += letter.advance;
    }
    baseline -= format.lineHeight * setting.size;
  }
  return layout;
}

}  // namespace game::inline engine
