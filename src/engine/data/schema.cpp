/*
 * Keeps the fields and methods of a type in lists and finds them by name. Reading a node hands
 * each attribute and child to the reader stored for its name, and copying runs the stored copier
 * of each field. The targets are untyped, so the caller must pass an object of the type that the
 * table describes.
 */
#include "engine/data/schema.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace game::inline engine {
namespace {

/// A class's entry takes the place of its base's entry of the same name.
template <class Entry>
void AddOrReplace(std::vector<Entry>& entries, Entry entry) {
  // Names stay unique and the latest entry wins, so a base has to be added before the class that
  // overrides its entries.
  std::erase_if(entries, [&](const Entry& other) { return other.name == entry.name; });
  entries.push_back(std::move(entry));
}

}  // namespace

void TypeTable::Add(Field field) { AddOrReplace(fields_, std::move(field)); }

void TypeTable::Add(Method method) { AddOrReplace(methods_, std::move(method)); }

void TypeTable::ReadField(void* target, const Source& source, std::string_view typeName) const {
  const auto field = std::ranges::find(fields_, source.node.name, &Field::name);
  if (field == fields_.end()) {
    source.node.Fail(fmt::format("{} has no field \"{}\"", typeName, source.node.name));
  }
  field->read(target, source);
}

void TypeTable::ReadFields(void* target, const Source& source) const {
  for (const auto* nodes : {&source.node.attributes, &source.node.children}) {
    // Attributes come first, so a child of the same name is read later, over the attribute's
    // value.
    for (const DataNode& node : *nodes) ReadField(target, {node, source.owner}, source.node.name);
  }
}

void TypeTable::CopyFields(const void* from, void* to, const CloneMap& clones) const {
  for (const Field& field : fields_) field.copy(from, to, clones);
}

const TypeTable::Method* TypeTable::FindMethod(std::string_view name) const {
  const auto method = std::ranges::find(methods_, name, &Method::name);
  return method == methods_.end() ? nullptr : &*method;
}

void detail::ThrowWrongArgument() {
  throw std::invalid_argument("a method was called by name with the wrong kind of argument");
}

}  // namespace game::inline engine
