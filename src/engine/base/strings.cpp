/*
 * Cuts and parses text without copying it: Trim, Split and Words return views into the caller's
 * characters, which must outlive them. ParseInt and ParseFloat share Parse, which trims first and
 * then demands that the number fills all that is left.
 */
#include "engine/base/strings.h"

#include <cxxabi.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace game::inline engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails instead of passing as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early refuses "12px"; the finite check refuses "inf" and "nan", which from_chars
  // reads as floats.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto end = text.find(separator);
    // Without a separator `end` is npos and substr takes the rest, so "a," gives "a" and "", and
    // an empty text gives one empty piece.
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::size_t Utf8CharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return 1;
  if (length == 1 || length > 4 || text.size() < length) return 0;
  // The mask drops the leading ones that told the length: C3 A9 starts with 3, and the loop makes
  // it 3 << 6 | 0x29, which is 0xE9.
  char32_t code = lead & (0xff >> length);
  for (std::size_t at = 1; at < length; ++at) {
    if ((text[at] & 0xc0) != 0x80) return 0;
    code = code << 6 | (text[at] & 0x3f);
  }
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
  return code < kLeastOfLength[length] || code > 0x10ffff || isSurrogate ? 0 : length;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace game::inline engine
