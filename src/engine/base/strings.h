// Small helpers for text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace game::inline engine {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The length in bytes of the UTF-8 character that the text starts with: 0 when it starts with
/// none, as with a stray continuation byte, a character cut short or spelt with more bytes than it
/// needs, half of a UTF-16 pair or a code beyond U+10FFFF.
std::size_t Utf8CharacterLength(std::string_view text);

/// The whole text as a decimal number; surrounding white space and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
/// The same for a finite fraction.
std::optional<float> ParseFloat(std::string_view text);

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace game::inline engine
