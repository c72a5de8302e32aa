#include "engine/system/preferences.h"

#include <array>
#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <variant>

#include "engine/base/log.h"
#include "engine/base/process_wide.h"
#include "engine/data/data_node.h"
#include "engine/system/atomic_file.h"

namespace game::inline engine {
namespace {

namespace fs = std::filesystem;

/// Long enough to gather a burst of changes, such as a slider's, into one write.
constexpr double kSaveDelaySeconds = 0.5;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file:  <Preferences> <Int key="coins" value="12"/> ... </Preferences>

constexpr const char* kRootElement = "Preferences";
/// In the order of Value's alternatives.
constexpr std::array kValueElements = {"Int", "Float", "String"};

std::string ToText(const Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// XML cannot hold every control character, so they are written as %XX.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    if (byte < ' ' || byte == '%') {
      escaped += fmt::format("%{:02X}", byte);
    } else {
      escaped += static_cast<char>(byte);
    }
  }
  return escaped;
}

/// All of `text`, which is a piece of `node`. Unlike ParseFloat, it takes whatever a float can
/// hold.
template <class Number, class... Base>
Number ParseNumber(const DataNode& node, std::string_view text, Base... base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  if (error != std::errc() || stop != end) node.Fail(fmt::format("\"{}\" is not a number", text));
  return number;
}

std::string Unescape(const DataNode& node) {
  const std::string& text = node.text;
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%') {
      plain += static_cast<char>(ParseNumber<unsigned char>(node, text.substr(at + 1, 2), 16));
      at += 2;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

std::string ToXml(const Values& values) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(kRootElement);
  for (const auto& [key, value] : values) {
    pugi::xml_node element = root.append_child(kValueElements[value.index()]);
    element.append_attribute("key") = Escape(key).c_str();
    element.append_attribute("value") = Escape(ToText(value)).c_str();
  }
  std::ostringstream xml;
  document.save(xml, "  ");
  return xml.str();
}

Value ReadValue(const DataNode& element) {
  const DataNode& value = element.Required("value");
  if (element.name == kValueElements[0]) return ParseNumber<int>(value, value.text);
  if (element.name == kValueElements[1]) return ParseNumber<float>(value, value.text);
  if (element.name == kValueElements[2]) return Unescape(value);
  element.Fail("not a type of value");
}

Values ReadValues(const fs::path& file) {
  const DataNode root = DataNode::Load(file);
  if (root.name != kRootElement) root.Fail("not a preference file");
  Values values;
  for (const DataNode& element : root.children) {
    values[Unescape(element.Required("key"))] = ReadValue(element);
  }
  return values;
}

struct Store {
  Values values;
  fs::path file;
  /// The file could not be read and has not been moved out of harm's way yet.
  bool mustSetAside = false;
  /// How long the oldest unsaved change has waited; nothing while the file is up to date.
  std::optional<double> unsavedSeconds;
  bool lastWriteFailed = false;
};

Store& store = ProcessWide<Store>();

void MarkChanged() {
  if (!store.unsavedSeconds) store.unsavedSeconds = 0;
}

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = store.values.find(key);
  const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  const auto [entry, isNew] = store.values.try_emplace(std::string(key));
  if (isNew || entry->second != value) MarkChanged();
  entry->second = std::move(value);
}

void SetAside() {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
    aside = fmt::format("{}.unreadable-{}", store.file.string(), number);
  }
  fs::rename(store.file, aside);
  store.mustSetAside = false;
  LogWarning("The unreadable preferences are kept as {}", aside.string());
}

/// After a failure the change stays unsaved, and so is tried again.
void Write(bool reportFailure) {
  try {
    if (store.mustSetAside) SetAside();
    ReplaceFile(store.file, ToXml(store.values));
    store.unsavedSeconds.reset();
    store.lastWriteFailed = false;
  } catch (const std::system_error& failure) {
    if (reportFailure)
      LogWarning("Cannot save {}: {}", store.file.string(), failure.code().message());
    store.unsavedSeconds = 0;
    store.lastWriteFailed = true;
  }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

std::optional<std::string> Preferences::AsText(std::string_view key) {
  const auto found = store.values.find(key);
  if (found == store.values.end()) return std::nullopt;
  return ToText(found->second);
}

bool Preferences::Has(std::string_view key) { return store.values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::DeleteAll() {
  store.values.clear();
  MarkChanged();
}

void Preferences::Save() {
  if (store.unsavedSeconds && !store.file.empty()) Write(true);
}

void Preferences::Open(const fs::path& file) {
  store = {.file = file};
  std::error_code ignored;
  if (file.empty() || fs::status(file, ignored).type() == fs::file_type::not_found) return;
  try {
    store.values = ReadValues(file);
  } catch (const DataError& failure) {
    LogWarning("Starting with default preferences: {}", failure.what());
    store.mustSetAside = true;
    Write(true);
  }
}

void Preferences::Update(double realSeconds) {
  if (!store.unsavedSeconds || store.file.empty()) return;
  *store.unsavedSeconds += realSeconds;
  // A full disk is worth one warning, not two a second.
  if (*store.unsavedSeconds >= kSaveDelaySeconds) Write(!store.lastWriteFailed);
}

}  // namespace game::inline engine
