/*
 * Works out a sum while reading it, by recursive descent with no tree in between. Sum, Product and
 * Operand each handle one level of precedence and call the next tighter one, and Bracketed leads
 * back to Sum. They share `rest`, the text still unread, which Take shortens.
 */
#include "engine/data/arithmetic.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/data/data_node.h"

namespace game::inline engine {
namespace {

struct Parser {
  std::string_view whole;
  const std::function<double(std::string_view)>& valueOf;
  std::string_view rest = whole;

  [[noreturn]] void Fail() const { throw DataError(fmt::format("cannot work out \"{}\"", whole)); }

  bool Take(std::string_view token) {
    rest = Trim(rest);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  double Sum() {
    // Adding up in a loop groups from the left: 10 - 4 - 3 is 3, not 9.
    for (double value = Product();;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Operand();;) {
      if (Take("*")) {
        value *= Operand();
      } else if (Take("/")) {
        value /= Operand();
      } else if (Take("%")) {
        value = std::fmod(value, Operand());
      } else {
        return value;
      }
    }
  }

  double Operand() {
    if (Take("-")) return -Operand();
    if (Take("(")) return Bracketed();
    // Tried before the word below, which would otherwise take "floor" for a named value.
    if (Take("floor(")) return std::floor(Bracketed());

    size_t length = 0;
    while (length < rest.size() &&
           (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '.')) {
      ++length;
    }
    if (length == 0) Fail();
    const std::string_view word = rest.substr(0, length);
    rest.remove_prefix(length);
    double number = 0;
    const char* end = word.data() + length;
    // A word that is not a number to its last character is a name: "1.5" is a number, "2x" goes to
    // valueOf.
    return std::from_chars(word.data(), end, number).ptr == end ? number : valueOf(word);
  }

  double Bracketed() {
    const double value = Sum();
    if (!Take(")")) Fail();
    return value;
  }
};

}  // namespace

double Evaluate(std::string_view sum, const std::function<double(std::string_view)>& valueOf) {
  Parser parser{sum, valueOf};
  const double value = parser.Sum();
  // The last failed Take has trimmed white space, so anything left is a fault, like the bracket in
  // "1)". 1 / 0 is infinite and fails here too.
  if (!parser.rest.empty() || !std::isfinite(value)) parser.Fail();
  return value;
}

}  // namespace game::inline engine
