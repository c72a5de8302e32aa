/*
 * Checks how the text of a board becomes a list of places, each given as layer, row and column,
 * and which fault is named when that fails. Tables of cases go through ParseLayout, and a failing
 * case prints its text.
 */
#include "mahjong/rules/layout.h"

#include <gmock/gmock.h>

#include "mahjong/layouts.h"

namespace game::mahjong {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

TEST(Layout, ReadsRowsByTheRulesOnWhiteSpace) {
  // A plus sign ends a row, and a 1 is a tile. Spaces count as empty cells, so " 1.." puts its
  // tile in column 1. Cells past the width and rows past the height are dropped. Tags and XML
  // comments vanish, while the text inside them or in CDATA counts, and "·" fills one cell
  // although it has two bytes.
  const std::pair<const char*, std::vector<Place>> kCases[] = {
      {"1...+..1.", {{0, 0, 0}, {0, 1, 2}}},
      {"\n\t1...+\r\n\t..1.+\n", {{0, 0, 0}, {0, 1, 2}}},
      {"\n\t\t1...+\n\t\t\t..1.", {{0, 0, 1}, {0, 1, 2}}},  // Of two tabs one stays, of three none.
      {" 1..+  1.", {{0, 0, 1}, {0, 1, 2}}},
      {"1...11+..1.+1111", {{0, 0, 0}, {0, 1, 2}}},
      {"<a>1</a> <b>..+</b>·<!--1-->·1<![CDATA[.]]>", {{0, 0, 0}, {0, 1, 2}}},
  };
  for (const auto& [layer, places] : kCases) {
    EXPECT_THAT(ParseLayout(LayoutText(4, 2, {layer})).places, ElementsAreArray(places)) << layer;
  }
}

TEST(Layout, FindsItsElementsAnywhere) {
  // Layers are taken in document order, inside the board or not, and the sizes may have white
  // space or a plus sign around them.
  const Layout layout = ParseLayout(
      "<x><layer>1.</layer><board><height> +1 </height><width>\n2</width></board>"
      "<y><layer>.1</layer></y></x>");
  EXPECT_EQ(layout.layerCount, 2);
  EXPECT_THAT(layout.places, ElementsAreArray<Place>({{0, 0, 0}, {1, 0, 1}}));
}

TEST(Layout, NamesTheFaultOfABadOne) {
  std::string deep;
  // Nesting this deep would exhaust the stack of a parser that recursed for each element; the
  // count of layers has to be the reported fault.
  for (int i = 0; i < 200'000; ++i) deep += "<layer>";
  for (int i = 0; i < 200'000; ++i) deep += "</layer>";
  std::string crowded;
  for (int row = 0; row < 100; ++row) crowded += std::string(100, '1') + "+";

  const std::pair<std::string, const char*> kCases[] = {
      {"", "it is empty"},
      {" \n", "it is empty"},
      {"<board><width>", "not XML"},
      {"<table/>", "no <board>"},
      {"<board><width>2</width></board>", "no <height>"},
      {"<board><width>two</width><height>2</height></board>", "width"},
      {"<board><width>2.5</width><height>2</height></board>", "width"},
      {"<board><width>99999999999</width><height>2</height></board>", "width"},
      {LayoutText(4, 0, {}), "height"},
      {LayoutText(-4, 2, {}), "width"},
      {LayoutText(100'000, 100'000, {}), "width"},
      {LayoutText(4, 2, {"1.1."}), "fewer than 2 rows"},
      {LayoutText(4, 2, {"1.1.+.."}), "row 2 of layer 1 is shorter"},
      {LayoutText(2, 1, std::vector<std::string>(16, "1.")), "more than 15 layers"},
      {"<board><width>2</width><height>2</height>" + deep + "</board>", "more than 15 layers"},
      {LayoutText(4, 2, {}), "no tiles"},
      {LayoutText(4, 1, {"1..."}), "odd"},
      {LayoutText(100, 100, {crowded}), "more than 1024 tiles"},
  };
  for (const auto& [text, fault] : kCases) {
    // The text is cut to 100 characters, as some cases run to megabytes.
    EXPECT_THAT([&] { ParseLayout(text); }, testing::ThrowsMessage<LayoutError>(HasSubstr(fault)))
        << text.substr(0, 100);
  }
}

}  // namespace
}  // namespace game::mahjong
