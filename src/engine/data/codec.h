// How each type of field is read from data and copied when its object is cloned.
//
//   bool, int, float     true   12   0.5
//   std::string          as written; \n is a line break
//   Vec2, Vec3, Rect     "1 2"   "1 2 3" (z may be left out)   "x y width height"
//   Color                "#rrggbb", "#rrggbbaa", "r g b [a]", or "NAME [a]" from palette.xml
//   an enum              a name given by `EnumNames(E)`, found beside the enum
//   const Asset*         the asset's name; empty for none
//   Handle<T>            "." "Child/Sub" "../Sibling" "/Root/Child"; "@Name" for the nearest object
//                        of that name; "prefab:ui/button" for a template; empty for none
//   std::vector<T>       "a, b, c", or one child element for each item
//   a record             an element whose attributes and children are the fields in its `Describe`
//
// Specialise Codec for anything else. All reading throws DataError with the file and line.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/data/data_node.h"

namespace game::inline engine {

class Object;

/// What is being read, and the object that its references are relative to (none for an asset).
struct Source {
  const DataNode& node;
  Object* owner = nullptr;
};

/// The clone of each object and component that is being copied.
using CloneMap = std::unordered_map<const Referent*, Referent*>;

template <class T>
struct Codec;

/// The base of the codecs of values that hold no references.
template <class T>
struct PlainCodec {
  static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <class T>
T Read(const DataNode& node, Object* owner = nullptr) {
  T value{};
  Codec<T>::Read({node, owner}, value);
  return value;
}

namespace detail {

void ReadPlain(const DataNode& node, bool& value);
void ReadPlain(const DataNode& node, int& value);
void ReadPlain(const DataNode& node, float& value);
void ReadPlain(const DataNode& node, std::string& value);
void ReadPlain(const DataNode& node, Vec2& value);
void ReadPlain(const DataNode& node, Vec3& value);
void ReadPlain(const DataNode& node, Rect& value);
void ReadPlain(const DataNode& node, Color& value);

int IndexOfName(const DataNode& node, std::span<const std::string_view> names);
std::vector<DataNode> ListItems(const DataNode& node);

using ReferentTest = bool (*)(Referent&);
/// The object that the source names or else its first component that passes the test.
Referent* ReadReference(const Source& source, ReferentTest test, const std::type_info& wanted);

}  // namespace detail

template <class T>
concept PlainValue = requires(const DataNode& node, T& value) {
  detail::ReadPlain(node, value);
};

template <PlainValue T>
struct Codec<T> : PlainCodec<T> {
  static void Read(const Source& source, T& value) { detail::ReadPlain(source.node, value); }
};

/// `EnumNames` returns an array of string views, in the order of the values from 0.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  EnumNames(value);
};

template <NamedEnum T>
struct Codec<T> : PlainCodec<T> {
  static void Read(const Source& source, T& value) {
    value = static_cast<T>(detail::IndexOfName(source.node, EnumNames(value)));
  }
};

template <class Asset>
struct Codec<const Asset*> : PlainCodec<const Asset*> {
  static void Read(const Source& source, const Asset*& value) {
    try {
      value = source.node.text.empty() ? nullptr : Asset::Load(source.node.text);
    } catch (const DataError& error) {
      source.node.Fail(error.what());
    }
  }
};

template <class T>
struct Codec<Handle<T>> {
  static void Read(const Source& source, Handle<T>& value) {
    const auto test = [](Referent& referent) { return dynamic_cast<T*>(&referent) != nullptr; };
    value = static_cast<T*>(detail::ReadReference(source, test, typeid(T)));
  }
  /// A reference into the cloned tree leads into the clone.
  static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& clones) {
    const auto clone = clones.find(from.get());
    to = clone == clones.end() ? from.get() : static_cast<T*>(clone->second);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Source& source, std::vector<T>& list) {
    list.clear();
    for (const DataNode& item : detail::ListItems(source.node)) {
      Codec<T>::Read({item, source.owner}, list.emplace_back());
    }
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
    to.clear();
    for (const T& item : from) Codec<T>::Copy(item, to.emplace_back(), clones);
  }
};

}  // namespace game::inline engine
