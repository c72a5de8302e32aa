// Schema<T>: the table that says which fields of a class data may set and which of its methods
// may be called by name.
//
//   static void Describe(Schema<RubberButton>& schema) {
//     schema.Base<GenericButton>().Field("mDelay", &RubberButton::mDelay)
//         .Method("ZoomIn", &RubberButton::ZoomIn);
//   }
//
// A class that adds nothing inherits its base's `Describe`. Cloning an object copies exactly the
// described fields. A plain struct with a `Describe` is a record, and can itself be a field.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/data/codec.h"

namespace game::inline engine {

class Component;

/// What a message or an action carries. Numbers travel as floats.
using Argument = std::variant<std::monostate, bool, float, std::string, Color, Handle<Referent>>;

/// A schema with its class forgotten. Its `void*` is the Referent of a component, or the record.
class TypeTable {
 public:
  struct Field {
    std::string_view name;
    std::function<void(void* target, const Source&)> read;
    std::function<void(const void* from, void* to, const CloneMap&)> copy;
  };
  struct Method {
    std::string_view name;
    /// Throws std::invalid_argument when the argument does not suit the parameter.
    std::function<void(void* target, const Argument&)> call;
    /// Reads an argument that suits the parameter; null when there is no parameter.
    Argument (*readArgument)(const Source&);
  };

  void Add(Field field);
  void Add(Method method);

  /// Sets the field that the node is named after.
  void ReadField(void* target, const Source& source, std::string_view typeName) const;
  /// Sets a field for each attribute and child of the node.
  void ReadFields(void* target, const Source& source) const;
  void CopyFields(const void* from, void* to, const CloneMap& clones) const;
  const Method* FindMethod(std::string_view name) const;

 private:
  std::vector<Field> fields_;
  std::vector<Method> methods_;
};

namespace detail {

[[noreturn]] void ThrowWrongArgument();

/// How a parameter of type P, stripped of const and &, travels in an Argument.
template <class P>
struct Parameter {
  using Stored = std::conditional_t<std::is_same_v<P, int>, float, P>;
  static Argument Read(const Source& source) { return engine::Read<Stored>(source.node); }
  static P From(const Argument& argument) {
    if (const auto* value = std::get_if<Stored>(&argument)) return static_cast<P>(*value);
    ThrowWrongArgument();
  }
};

/// A pointer parameter takes an object or a component, or nothing.
template <class T>
struct Parameter<T*> {
  static Argument Read(const Source& source) {
    return Handle<Referent>(engine::Read<Handle<T>>(source.node, source.owner));
  }
  static T* From(const Argument& argument) {
    const auto* handle = std::get_if<Handle<Referent>>(&argument);
    return handle ? dynamic_cast<T*>(handle->get()) : nullptr;
  }
};

}  // namespace detail

template <class T>
class Schema {
 public:
  explicit Schema(TypeTable& table) : table_(table) {}

  /// Takes over the fields and methods of a base class.
  template <class Parent>
  Schema& Base() {
    Include(&Parent::Describe);
    return *this;
  }

  template <class Value, class Class>
  Schema& Field(std::string_view name, Value Class::*member) {
    table_.Add(TypeTable::Field{name,
                                [member](void* target, const Source& source) {
                                  Codec<Value>::Read(source, Cast(target).*member);
                                },
                                [member](const void* from, void* to, const CloneMap& clones) {
                                  Codec<Value>::Copy(Cast(const_cast<void*>(from)).*member,
                                                     Cast(to).*member, clones);
                                }});
    return *this;
  }

  /// A method without a parameter ignores the argument.
  template <class Result, class Class>
  Schema& Method(std::string_view name, Result (Class::*method)()) {
    table_.Add(TypeTable::Method{
        name, [method](void* target, const Argument&) { (Cast(target).*method)(); }, nullptr});
    return *this;
  }

  /// The parameter is a bool, int, float, string, colour, or a pointer to an object or component.
  template <class Result, class Class, class P>
  Schema& Method(std::string_view name, Result (Class::*method)(P)) {
    using Parameter = detail::Parameter<std::remove_cvref_t<P>>;
    table_.Add(TypeTable::Method{name,
                                 [method](void* target, const Argument& argument) {
                                   (Cast(target).*method)(Parameter::From(argument));
                                 },
                                 &Parameter::Read});
    return *this;
  }

 private:
  static T& Cast(void* target) {
    using Root = std::conditional_t<std::is_base_of_v<Referent, T>, Referent, T>;
    return static_cast<T&>(*static_cast<Root*>(target));
  }

  template <class Described>
  void Include(void (*describe)(Schema<Described>&)) {
    Schema<Described> schema(table_);
    describe(schema);
  }

  TypeTable& table_;
};

template <class T>
const TypeTable& TableOf() {
  static const TypeTable table = [] {
    TypeTable result;
    Schema<T> schema(result);
    // Whatever its own table says, a component has the fields that all components have.
    if constexpr (std::is_base_of_v<Component, T>) schema.template Base<Component>();
    schema.template Base<T>();
    return result;
  }();
  return table;
}

template <class T>
concept Record = !std::is_base_of_v<Referent, T> && requires {
  &T::Describe;
};

template <Record T>
struct Codec<T> {
  static void Read(const Source& source, T& record) { TableOf<T>().ReadFields(&record, source); }
  static void Copy(const T& from, T& to, const CloneMap& clones) {
    TableOf<T>().CopyFields(&from, &to, clones);
  }
};

}  // namespace game::inline engine
