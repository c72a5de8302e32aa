#include "mahjong/rules/layout.h"

#include <fmt/core.h>

#include <charconv>
#include <pugixml.hpp>
#include <string>

namespace game::mahjong {
namespace {

/// Far beyond what a screen can show, and small enough to deal in reasonable time.
constexpr int kMaxCellsASide = 128;
constexpr size_t kMaxTiles = 1024;

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Visits the nodes below `top` in document order. It does not recurse, so depth cannot hurt.
template <class Visit>
void ForEachBelow(pugi::xml_node top, Visit visit) {
  top.find_node([&](pugi::xml_node node) {
    visit(node);
    return false;
  });
}

std::string InnerText(pugi::xml_node element) {
  std::string text;
  ForEachBelow(element, [&](pugi::xml_node node) { text += node.value(); });
  return text;
}

std::vector<pugi::xml_node> ElementsNamed(const pugi::xml_document& document,
                                          std::string_view name) {
  std::vector<pugi::xml_node> found;
  ForEachBelow(document, [&](pugi::xml_node node) {
    if (node.name() == name) found.push_back(node);
  });
  return found;
}

int ReadSize(pugi::xml_node board, const char* name) {
  const pugi::xml_node element = board.child(name);
  if (!element) throw LayoutError(fmt::format("the board has no <{}>", name));
  std::string text = InnerText(element);
  text.erase(text.find_last_not_of(kWhiteSpace) + 1);
  text.erase(0, text.find_first_not_of(kWhiteSpace));

  int size = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + text.starts_with('+'), end, size).ptr != end || size < 1 ||
      size > kMaxCellsASide) {
    throw LayoutError(
        fmt::format("the {} is not a whole number from 1 to {}", name, kMaxCellsASide));
  }
  return size;
}

/// Line breaks go, and so does any white space that a tab follows, together with that tab. Every
/// other character is a cell, spaces included.
std::vector<std::string> RowsOf(std::string_view text) {
  std::vector<std::string> rows(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool continuesCharacter = (c & 0xc0) == 0x80;  // In UTF-8.
    if (kWhiteSpace.find(c) != std::string_view::npos && text.substr(i + 1).starts_with('\t')) {
      ++i;
    } else if (c == '+') {
      rows.emplace_back();
    } else if (c != '\n' && c != '\r' && !continuesCharacter) {
      rows.back() += c;
    }
  }
  return rows;
}

void ReadLayer(pugi::xml_node element, int layer, Layout& layout) {
  const std::vector<std::string> rows = RowsOf(InnerText(element));
  if (std::ssize(rows) < layout.height) {
    throw LayoutError(fmt::format("layer {} has fewer than {} rows", layer + 1, layout.height));
  }
  for (int row = 0; row < layout.height; ++row) {
    if (std::ssize(rows[row]) < layout.width) {
      throw LayoutError(fmt::format("row {} of layer {} is shorter than {} cells", row + 1,
                                    layer + 1, layout.width));
    }
    for (int column = 0; column < layout.width; ++column) {
      if (rows[row][column] == '1') layout.places.push_back({layer, row, column});
    }
  }
}

}  // namespace

Layout ParseLayout(std::string_view xml) {
  // As when the list of boards is empty, and the board has no file to be named by.
  if (xml.find_first_not_of(" \t\r\n") == std::string_view::npos) throw LayoutError("it is empty");
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) throw LayoutError(fmt::format("it is not XML: {}", parsed.description()));

  const auto boards = ElementsNamed(document, "board");
  if (boards.empty()) throw LayoutError("it has no <board>");
  Layout layout{.width = ReadSize(boards[0], "width"), .height = ReadSize(boards[0], "height")};

  const auto layers = ElementsNamed(document, "layer");
  if (layers.size() > kMaxLayers) {
    throw LayoutError(fmt::format("it has more than {} layers", kMaxLayers));
  }
  for (const pugi::xml_node layer : layers) ReadLayer(layer, layout.layerCount++, layout);

  const size_t count = layout.places.size();
  if (count == 0) throw LayoutError("it has no tiles");
  if (count > kMaxTiles) throw LayoutError(fmt::format("it has more than {} tiles", kMaxTiles));
  if (count % 2 != 0) throw LayoutError(fmt::format("it has an odd number of tiles, {}", count));
  return layout;
}

}  // namespace game::mahjong
