/*
 * Keeps one process-wide table of typed settings, filled from the declaring asset at first use and
 * changed afterwards by Override and Set. Values stay in the form of the nodes they came from:
 * they are checked against the declared type when assigned and parsed again at each read. Only the
 * defaults add keys, so the later calls can change values but neither types nor the set of keys.
 */
#include "engine/system/settings.h"

#include <fmt/core.h>

#include <array>
#include <map>

#include "engine/base/process_wide.h"
#include "engine/data/assets.h"
#include "engine/data/codec.h"

namespace game::inline engine {
namespace {

enum class Type { Text, Flag, Integer, Number, List };

// Get indexes this by the enum's value, so the order must match that of Type.
constexpr std::array<std::string_view, 5> EnumNames(Type) {
  return {"text", "flag", "integer", "number", "list"};
}

struct Setting {
  Type type;
  DataNode value;

  // The reads are there only to throw on text that does not suit the type. They come before the
  // assignment, so a refused value leaves the old one in place. Text and lists go unchecked.
  void Assign(const DataNode& node) {
    if (type == Type::Flag) Read<bool>(node);
    if (type == Type::Integer) Read<int>(node);
    if (type == Type::Number) Read<float>(node);
    value = node;
  }
};

using Table = std::map<std::string, Setting, std::less<>>;

std::vector<DataNode> EntriesOf(const std::filesystem::path& file) {
  DataNode root = DataNode::Load(file);
  if (root.name != "Settings") root.Fail("expected <Settings>");
  for (const DataNode& entry : root.children) {
    if (entry.name != "Setting") entry.Fail("expected <Setting key=\"...\" value=\"...\"/>");
  }
  return std::move(root.children);
}

Table Defaults() {
  Table table;
  for (const DataNode& entry : EntriesOf(AssetPath("settings.xml"))) {
    Setting setting{Read<Type>(entry.Required("type"))};
    setting.Assign(entry.Required("value"));
    if (!table.emplace(entry.Required("key").text, setting).second) {
      entry.Fail("this key is declared twice");
    }
  }
  return table;
}

Table& All() {
  static Table& table = ProcessWide<Table>();
  // If Defaults throws, the table stays empty and the next access loads it again.
  if (table.empty()) table = Defaults();
  return table;
}

std::string NoSuchKey(std::string_view key) {
  return fmt::format("there is no setting \"{}\"", key);
}

// Returns the stored entry itself, so that Set and Override change it in place.
Setting& Named(std::string_view key) {
  const auto found = All().find(key);
  if (found == All().end()) throw DataError(NoSuchKey(key));
  return found->second;
}

template <class T>
T Get(std::string_view key, Type type) {
  const Setting& setting = Named(key);
  if (setting.type != type) {
    throw DataError(fmt::format("the setting \"{}\" is not of type {}", key,
                                EnumNames(type)[static_cast<int>(type)]));
  }
  return Read<T>(setting.value);
}

}  // namespace

std::string Settings::GetString(std::string_view key) { return Get<std::string>(key, Type::Text); }
bool Settings::GetBool(std::string_view key) { return Get<bool>(key, Type::Flag); }
int Settings::GetInt(std::string_view key) { return Get<int>(key, Type::Integer); }
float Settings::GetFloat(std::string_view key) { return Get<float>(key, Type::Number); }
std::vector<std::string> Settings::GetList(std::string_view key) {
  return Get<std::vector<std::string>>(key, Type::List);
}

// The text "0" counts as set, since only emptiness matters there, while a number written "0.0"
// does not. Integers are read as floats too, which never turns a nonzero one into 0.
bool Settings::IsSet(std::string_view key) {
  const auto& [type, value] = Named(key);
  if (type == Type::Text || type == Type::List) return !value.text.empty();
  return type == Type::Flag ? Read<bool>(value) : Read<float>(value) != 0;
}

void Settings::Override(const std::filesystem::path& file) {
  for (const DataNode& entry : EntriesOf(file)) {
    const DataNode& key = entry.Required("key");
    // Named would throw as well, but failing on the node ties the error to its place in the file.
    // Entries take effect one at a time, so those before a failing one stay applied.
    if (!All().contains(key.text)) key.Fail(NoSuchKey(key.text));
    Named(key.text).Assign(entry.Required("value"));
  }
}

void Settings::Set(std::string_view key, std::string_view value) {
  Setting& setting = Named(key);
  setting.Assign(setting.value.WithText(value));
}

}  // namespace game::inline engine
