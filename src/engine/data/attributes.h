// For reading an element by hand, where a Schema does not fit.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>

#include "engine/data/codec.h"

namespace game::inline engine {

/// The attribute of that name, or `fallback` when the element has none.
template <class T>
T ReadOr(const DataNode& element, std::string_view key, T fallback) {
  const DataNode* attribute = element.Attribute(key);
  return attribute ? Read<T>(*attribute) : fallback;
}

/// Throws DataError for any attribute but these.
inline void AllowOnly(const DataNode& element, std::initializer_list<std::string_view> keys) {
  for (const DataNode& attribute : element.attributes) {
    if (std::ranges::find(keys, attribute.name) == keys.end()) {
      attribute.Fail(fmt::format("{} has no field {}", element.name, attribute.name));
    }
  }
}

}  // namespace game::inline engine
