#include "engine/system/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/process_wide.h"
#include "engine/data/data_node.h"
#include "engine/system/atomic_file.h"

namespace game::inline engine {
namespace {

namespace fs = std::filesystem;

/// Long enough to gather a burst of changes, such as a slider's, into one write.
constexpr double kSaveDelaySeconds = 0.5;
/// A save in the background does not wait while another copy holds the file's lock, unless its
/// changes have waited this long: then a copy that hangs holding it is not to keep them unsaved.
constexpr double kLongestPutOffSeconds = 5;
/// How often the file is looked at for what another copy of the game saved. A look every frame
/// would be a good part of an idle frame's cost; this adds only half the save delay to the time a
/// change takes from one copy to another, which stays within a second.
constexpr double kLookSeconds = 0.25;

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
  if (error == std::errc::result_out_of_range)
    node.Fail(fmt::format("\"{}\" is out of range", text));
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

/// Tells one version of the file from another, whichever copy of the game wrote it.
struct Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec statusChanged{};

  explicit Stamp(const struct stat& status)
      : device(status.st_dev),
        inode(status.st_ino),
        size(status.st_size),
        modified(status.st_mtim),
        statusChanged(status.st_ctim) {}
  bool operator==(const Stamp& other) const {
    const auto same = [](timespec a, timespec b) {
      return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(statusChanged, other.statusChanged);
  }
};

/// Nothing when there is no file.
std::optional<Stamp> StampOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return Stamp(status);
}

struct Reading {
  /// Nothing when there was no file.
  std::optional<Stamp> stamp;
  Values values;
  /// Why nothing could be read, or else empty.
  std::string unreadable;
  /// The entries that were left out, and why.
  std::vector<std::string> faults;
};

std::string SystemMessage(int error) { return std::generic_category().message(error); }

/// Never waits: a FIFO or a device is refused, not read.
Reading Read(const fs::path& file) {
  Reading reading;
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno != ENOENT) {
      reading.unreadable = fmt::format("{}: {}", file.string(), SystemMessage(errno));
      reading.stamp = StampOf(file);
    }
    return reading;
  }
  struct stat status {};
  fstat(descriptor, &status);
  reading.stamp = Stamp(status);
  std::string xml;
  if (S_ISREG(status.st_mode)) {
    std::array<char, 1 << 16> buffer{};
    while (true) {
      const ssize_t got = read(descriptor, buffer.data(), buffer.size());
      if (got == 0) break;
      if (got > 0) {
        xml.append(buffer.data(), got);
      } else if (errno != EINTR) {
        reading.unreadable = fmt::format("{}: {}", file.string(), SystemMessage(errno));
        break;
      }
    }
  } else {
    reading.unreadable = fmt::format("{}: not a regular file", file.string());
  }
  close(descriptor);
  if (!reading.unreadable.empty()) return reading;

  try {
    const DataNode root = DataNode::Parse(xml, file);
    if (root.name != kRootElement) root.Fail("not a preference file");
    for (const DataNode& element : root.children) {
      try {
        reading.values[Unescape(element.Required("key"))] = ReadValue(element);
      } catch (const DataError& fault) {
        reading.faults.emplace_back(fault.what());
      }
    }
  } catch (const DataError& failure) {
    reading = {.stamp = reading.stamp, .unreadable = failure.what()};
  }
  return reading;
}

/// What has to become of the file, before it is next written, because of what could not be read.
enum class Damage { none, someEntries, whole };

struct Store {
  Values values;
  fs::path file;
  /// The file as last read or written; another copy of the game may have replaced it since.
  std::optional<Stamp> stamp;
  /// What this process has changed since then, which is laid over what the file holds.
  std::set<std::string, std::less<>> changedKeys;
  bool hasDeletedAll = false;
  /// Not set aside yet.
  Damage damage = Damage::none;
  /// How long the oldest unsaved change has waited; nothing while the file is up to date.
  std::optional<double> unsavedSeconds;
  /// Since the file was last looked at for another copy's changes.
  double unlookedSeconds = 0;
  bool lastWriteFailed = false;
  /// Within Preferences::Change, which holds the file's lock.
  bool isChanging = false;
  bool hasWarnedOfNoLock = false;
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
  if (isNew || entry->second != value) {
    store.changedKeys.emplace(key);
    MarkChanged();
  }
  entry->second = std::move(value);
}

/// Takes what the file holds, with this process's changes laid over it. What cannot be read is
/// left to be set aside; a file that has gone takes nothing away.
void TakeIn(Reading reading) {
  store.stamp = reading.stamp;
  if (!reading.unreadable.empty()) {
    store.damage = Damage::whole;
    MarkChanged();
    return;
  }
  for (const std::string& fault : reading.faults) LogWarning("Leaving out {}", fault);
  if (!reading.faults.empty() && store.damage == Damage::none) {
    store.damage = Damage::someEntries;
    MarkChanged();
  }
  if (!reading.stamp) return;
  if (store.hasDeletedAll) reading.values.clear();
  for (const std::string& key : store.changedKeys) {
    reading.values[key] = store.values.find(key)->second;
  }
  store.values = std::move(reading.values);
}

/// Keeps the file as it is under another name: the readable part of it is in the store already.
void SetAside() {
  if (!fs::exists(fs::symlink_status(store.file))) {
    store.damage = Damage::none;
    return;
  }
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
    aside = fmt::format("{}.unreadable-{}", store.file.string(), number);
  }
  if (store.damage == Damage::whole) {
    fs::rename(store.file, aside);
  } else {
    fs::copy_file(store.file, aside);
  }
  store.damage = Damage::none;
  LogWarning("The preferences as they were are kept as {}", aside.string());
}

/// Saves what has changed, under the file's lock, once what another copy saved since is taken in.
/// `change`, when given, runs just before, under the same lock. After a failure what has changed
/// stays unsaved, and so is tried again. A save that may `never` wait leaves it for later while
/// another copy holds the lock.
void Write(bool reportFailure, FileLock::Wait wait, const std::function<void()>& change = nullptr) {
  bool mustChange = static_cast<bool>(change);
  const auto runChange = [&] {
    mustChange = false;
    change();
  };
  try {
    const FileLock lock(store.file, wait);
    if (lock.busy() && wait == FileLock::Wait::never) return;
    if (!lock.held() && !std::exchange(store.hasWarnedOfNoLock, true)) {
      LogWarning("Cannot lock {}, so copies of the game running at once may lose progress",
                 store.file.string());
    }
    if (StampOf(store.file) != store.stamp) TakeIn(Read(store.file));
    if (mustChange) runChange();
    if (!store.unsavedSeconds) return;
    if (store.damage != Damage::none) SetAside();
    ReplaceFile(store.file, ToXml(store.values));
    store.stamp = StampOf(store.file);
    store.changedKeys.clear();
    store.hasDeletedAll = false;
    store.unsavedSeconds.reset();
    store.lastWriteFailed = false;
  } catch (const std::system_error& failure) {
    if (reportFailure)
      LogWarning("Cannot save {}: {}", store.file.string(), failure.code().message());
    store.unsavedSeconds = 0;
    store.lastWriteFailed = true;
    if (mustChange) runChange();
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
  store.changedKeys.clear();
  store.hasDeletedAll = true;
  MarkChanged();
}

void Preferences::Change(const std::function<void()>& change) {
  if (store.file.empty() || store.isChanging) {
    change();
    return;
  }
  struct Changing {
    Changing() { store.isChanging = true; }
    Changing(const Changing&) = delete;
    Changing& operator=(const Changing&) = delete;
    ~Changing() { store.isChanging = false; }
  };
  const Changing changing;
  Write(!store.lastWriteFailed, FileLock::Wait::awhile, change);
}

void Preferences::Save() {
  if (store.unsavedSeconds && !store.file.empty()) Write(true, FileLock::Wait::awhile);
}

void Preferences::Open(const fs::path& file) {
  store = {.file = file};
  if (file.empty()) return;
  Reading reading = Read(file);
  if (!reading.unreadable.empty()) {
    LogWarning("Starting with default preferences: {}", reading.unreadable);
  }
  TakeIn(std::move(reading));
  if (store.damage != Damage::none) Write(true, FileLock::Wait::awhile);
}

void Preferences::Update(double realSeconds) {
  if (store.file.empty()) return;
  // Another copy of the game may have saved.
  store.unlookedSeconds += realSeconds;
  if (store.unlookedSeconds >= kLookSeconds) {
    store.unlookedSeconds = 0;
    if (const auto stamp = StampOf(store.file); stamp && stamp != store.stamp) {
      TakeIn(Read(store.file));
    }
  }
  if (!store.unsavedSeconds) return;
  *store.unsavedSeconds += realSeconds;
  // A full disk is worth one warning, not two a second. The game does not stop for another copy's
  // save: this one is tried again next frame.
  if (*store.unsavedSeconds >= kSaveDelaySeconds) {
    Write(!store.lastWriteFailed, *store.unsavedSeconds >= kLongestPutOffSeconds
                                      ? FileLock::Wait::awhile
                                      : FileLock::Wait::never);
  }
}

}  // namespace game::inline engine
