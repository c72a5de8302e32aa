// The consent document: the XML, from the maker's server, that words the consent dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::services {

struct ConsentDocument {
  static constexpr std::size_t kMostBytes = 16 * 1024;

  /// Each is the inner text of the first element of its name, trimmed.
  std::string titleText, text1, text2, yesText, noText;
  /// Not trimmed, and the only one that may be missing.
  std::optional<std::string> enableCheck;

  bool disablesDialog() const { return enableCheck && *enableCheck != "yes"; }

  /// Throws std::invalid_argument for a document that lacks a text, is not well-formed UTF-8 XML,
  /// is too deep, or has entities of its own.
  static ConsentDocument Parse(std::string_view xml);
};

}  // namespace game::services
