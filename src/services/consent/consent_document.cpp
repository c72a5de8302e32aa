/*
 * Turns the XML of a consent dialog into a ConsentDocument, or throws std::invalid_argument. Parse
 * reads the text twice: first with entities left as written, so that CheckIsPlain can refuse what
 * it does not accept, then with entities resolved, to collect the texts.
 */
#include "services/consent/consent_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/base/strings.h"

namespace game::services {
namespace {

constexpr int kMostLevels = 32;
// The semicolon belongs to the match, so "ampx;" is refused. "#" lets every numeric reference
// through; the text it produces is checked later.
constexpr std::string_view kStandardEntities[] = {"amp;", "lt;", "gt;", "quot;", "apos;", "#"};

void Require(bool condition, std::string_view fault) {
  if (!condition) throw std::invalid_argument(fmt::format("The consent document {}", fault));
}

bool IsUtf8(std::string_view text) {
  for (std::size_t length = 0; !text.empty(); text.remove_prefix(length)) {
    length = Utf8CharacterLength(text);
    if (length == 0) return false;
  }
  return true;
}

pugi::xml_document Load(std::string_view xml, unsigned options) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
  Require(result, fmt::format("is not XML: {}", result.description()));
  return document;
}

/// For a tree whose entities are still as they were written.
void CheckIsPlain(pugi::xml_node node, int level) {
  // The document node is level 0 and its root element level 1. The limit also bounds the recursion
  // here and in InnerText.
  Require(level <= kMostLevels, "is nested too deeply");
  Require(node.type() != pugi::node_doctype, "has a document type");
  if (node.type() == pugi::node_pcdata) {
    const std::vector<std::string_view> pieces = Split(node.value(), '&');
    // Starts at 1 because piece 0 comes before the first ampersand. "a &amp; b" gives "amp; b",
    // which passes; "&nbsp;" gives "nbsp;", which does not.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      const auto beginsPiece = [&](std::string_view name) { return pieces[i].starts_with(name); };
      Require(std::ranges::any_of(kStandardEntities, beginsPiece), "has an unknown entity");
    }
  }
  for (const pugi::xml_node child : node) CheckIsPlain(child, level + 1);
}

std::string InnerText(pugi::xml_node node) {
  std::string text = node.value();
  for (const pugi::xml_node child : node) text += InnerText(child);
  return text;
}

}  // namespace

ConsentDocument ConsentDocument::Parse(std::string_view xml) {
  Require(IsUtf8(xml), "is not UTF-8");
  // Without parse_doctype the parser would skip a document type, and the check would not see it.
  CheckIsPlain(Load(xml, pugi::parse_cdata | pugi::parse_doctype), 0);

  // Keeping text that is only white space saves the gap in "<b>a</b> <b>b</b>", which reads "a b"
  // and not "ab".
  const pugi::xml_document tree = Load(xml, pugi::parse_default | pugi::parse_ws_pcdata);
  const auto find = [&](std::string_view name) {
    // The first match in document order wins, at any depth.
    return tree.find_node([name](pugi::xml_node node) { return node.name() == name; });
  };
  const auto text = [&](std::string_view name) {
    Require(find(name), fmt::format("has no <{}>", name));
    const std::string inner = InnerText(find(name));
    // Numeric references become characters only in the second reading, after the first UTF-8
    // check.
    Require(IsUtf8(inner), "refers to a character that does not exist");
    return std::string(Trim(inner));
  };

  ConsentDocument document;
  document.titleText = text("titleText");
  document.text1 = text("text1");
  document.text2 = text("text2");
  document.yesText = text("yesText");
  document.noText = text("noText");
  // The one optional element: without it the field keeps its default.
  if (const pugi::xml_node node = find("enableCheck")) document.enableCheck = InnerText(node);
  return document;
}

}  // namespace game::services
