/*
 * Turns the text of a DataNode into plain values, and prepares enum names and list items for the
 * codec templates. The type of the field picks the ReadPlain overload, and those made of floats go
 * through ReadNumbers, which checks the count of words before parsing each. Text that does not fit
 * ends in FailAs, which reports the node's name, its text and what was expected.
 */
#include "engine/data/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/base/strings.h"
#include "engine/data/assets.h"

namespace game::inline engine {
namespace {

[[noreturn]] void FailAs(const DataNode& node, std::string_view expected) {
  node.Fail(fmt::format("{} is \"{}\", which is not {}", node.name, node.text, expected));
}

/// At least `fewest` and at most `most` numbers; those left out keep the values in `result`.
Vec4 ReadNumbers(const DataNode& node, int fewest, int most, std::string_view expected,
                 Vec4 result = {}) {
  const auto words = Words(node.text);
  const int count = static_cast<int>(words.size());
  // Checked before the loop, since `result` has room for only four numbers.
  if (count < fewest || count > most) FailAs(node, expected);
  for (int i = 0; i < count; ++i) {
    const auto number = ParseFloat(words[i]);
    if (!number) FailAs(node, expected);
    result[i] = *number;
  }
  return result;
}

std::optional<Color> ParseHexColor(std::string_view text) {
  // Both lengths count the #, so they stand for six or eight digits.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get a full alpha: #ff8000 becomes ff8000ff, whose channels are 1, 128 / 255, 0 and
  // 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> PaletteColor(std::string_view name) {
  // Loaded at the first colour given by name and then kept for the life of the process.
  static const DataNode palette = DataNode::Load(AssetPath("palette.xml"));
  for (const DataNode& entry : palette.children) {
    // The first entry of that name decides. Its value must be a hex colour, as it is not looked up
    // in the palette again.
    if (entry.Required("name").text == name) return ParseHexColor(entry.Required("value").text);
  }
  return std::nullopt;
}

}  // namespace

namespace detail {

void ReadPlain(const DataNode& node, bool& value) {
  if (node.text != "true" && node.text != "false") FailAs(node, "true or false");
  value = node.text == "true";
}

void ReadPlain(const DataNode& node, int& value) {
  const auto number = ParseInt(node.text);
  if (!number) FailAs(node, "a whole number");
  value = *number;
}

void ReadPlain(const DataNode& node, float& value) {
  value = ReadNumbers(node, 1, 1, "a number").x;
}

void ReadPlain(const DataNode& node, std::string& value) {
  value = node.text;
  // The search goes on from the line break just written, which cannot begin another match.
  for (size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;)
    value.replace(at, 2, "\n");
}

void ReadPlain(const DataNode& node, Vec2& value) { value = ReadNumbers(node, 2, 2, "\"x y\""); }

// With two numbers z keeps its 0 from the default `result`.
void ReadPlain(const DataNode& node, Vec3& value) { value = ReadNumbers(node, 2, 3, "\"x y z\""); }

void ReadPlain(const DataNode& node, Rect& value) {
  const Vec4 numbers = ReadNumbers(node, 4, 4, "\"x y width height\"");
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(const DataNode& node, Color& value) {
  const auto words = Words(node.text);
  // Three or more words can only be channels. Alpha starts at 1 from Vec4(1) and stays so when
  // left out; a fifth word fails in ReadNumbers.
  if (words.size() > 2) {
    const Vec4 numbers = ReadNumbers(node, 3, 4, "a colour", Vec4(1));
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
    return;
  }
  if (words.empty()) FailAs(node, "a colour");
  const auto color = words[0].starts_with('#') ? ParseHexColor(words[0]) : PaletteColor(words[0]);
  const auto alpha = words.size() == 2 ? ParseFloat(words[1]) : 1.0f;
  if (!color || !alpha) FailAs(node, "a colour");
  // The second word scales the alpha that the colour already has: "#ff000080 0.5" gives 128 / 255
  // * 0.5, about 0.25.
  value = color->WithAlpha(color->a * *alpha);
}

int IndexOfName(const DataNode& node, std::span<const std::string_view> names) {
  // The match is exact, including case and spaces, and the position found is the enum's value.
  const auto found = std::ranges::find(names, node.text);
  if (found == names.end()) FailAs(node, fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

std::vector<DataNode> ListItems(const DataNode& node) {
  // Child elements win over text. With neither, the empty `children` serve as the empty list,
  // whereas Split would give one blank item.
  if (!node.children.empty() || Trim(node.text).empty()) return node.children;
  std::vector<DataNode> items;
  // Each item becomes a node of its own, so the item's codec reads it like any field; "a,,b" gives
  // three, the middle one empty.
  for (const auto item : Split(node.text, ',')) items.push_back(node.WithText(Trim(item)));
  return items;
}

}  // namespace detail

}  // namespace game::inline engine
