#include "engine/system/preferences.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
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
#include "engine/data/assets.h"
#include "engine/data/data_node.h"
#include "engine/system/atomic_file.h"

namespace game::inline engine {
namespace {

namespace fs = std::filesystem;

/// Long enough to gather a burst of changes, such as a slider's, into one write.
constexpr double kSaveDelaySeconds = 0.5;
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

/// A bad value as a warning quotes it: no more than its start, so that a value of any length takes
/// one short line.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongestQuote = 40;
  if (text.size() <= kLongestQuote) return fmt::format("\"{}\"", text);
  std::size_t end = kLongestQuote;
  // A character of several bytes is quoted whole or not at all.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return fmt::format("\"{}…\"", text.substr(0, end));
}

/// All of `text`, which is a piece of `node`. Unlike ParseFloat, it takes whatever a float can
/// hold.
template <class Number, class... Base>
Number ParseNumber(const DataNode& node, std::string_view text, Base... base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  if (error == std::errc::result_out_of_range)
    node.Fail(fmt::format("{} is out of range", Quoted(text)));
  if (error != std::errc() || stop != end)
    node.Fail(fmt::format("{} is not a number", Quoted(text)));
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
  /// Why the file as a whole could not be read, or else empty. `values` then holds the entries that
  /// stand whole before the fault.
  std::string unreadable;
  /// The entries that were left out, and why.
  std::vector<std::string> faults;
};

/// Where `element` begins in the text that it was parsed from.
std::ptrdiff_t StartOf(pugi::xml_node element) { return element.offset_debug() - 1; }

/// The first element from `node` on, or null.
pugi::xml_node ElementFrom(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

/// Whether `top` has more levels of elements below it than `most`, found without a recursion that a
/// deep file could exhaust.
bool IsDeeperThan(pugi::xml_node top, int most) {
  int depth = 0;
  pugi::xml_node at = top;
  while (true) {
    if (const pugi::xml_node child = ElementFrom(at.first_child())) {
      at = child;
      if (++depth > most) return true;
      continue;
    }
    while (at != top && !ElementFrom(at.next_sibling())) {
      at = at.parent();
      --depth;
    }
    if (at == top) return false;
    at = ElementFrom(at.next_sibling());
  }
}

/// The entries of a file that is not whole XML, or is nested deeper than can be read, which begin
/// before the fault: the file as it would be if its root ended there. The fault is where the text
/// stops being XML, or the first entry nested too deeply, whichever comes first.
std::optional<DataNode> ReadWhatPrecedesTheFault(std::string_view xml, const fs::path& file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != kRootElement) return std::nullopt;
  // The root is one level, and the entry another.
  constexpr int kMostBelowAnEntry = DataNode::kDeepestNesting - 1;
  const auto size = static_cast<std::ptrdiff_t>(xml.size());
  // A text that is cut short is told to stop being XML at its last character, which is XML yet.
  std::ptrdiff_t fault = result || result.offset >= size - 1 ? size : result.offset;
  // The entry in which the fault lies, if it lies in one: the last that begins before it.
  std::optional<std::ptrdiff_t> lastEntry;
  for (const pugi::xml_node entry : root.children()) {
    if (entry.type() != pugi::node_element || StartOf(entry) >= fault) continue;
    lastEntry = StartOf(entry);
    if (IsDeeperThan(entry, kMostBelowAnEntry)) {
      fault = *lastEntry;
      break;
    }
  }
  const auto readUpTo = [&](std::ptrdiff_t end) -> std::optional<DataNode> {
    try {
      return DataNode::Parse(fmt::format("{}</{}>", xml.substr(0, end), kRootElement), file);
    } catch (const DataError&) {
      return std::nullopt;
    }
  };
  if (std::optional<DataNode> read = readUpTo(fault)) return read;
  if (lastEntry && *lastEntry < fault) return readUpTo(*lastEntry);
  return std::nullopt;
}

/// The bytes of the file, read as every file that is read by name is: a FIFO or a device is
/// refused, not read, and so is a file larger than a preference file may be. Nothing when there is
/// no file.
std::optional<std::string> ReadBytes(const fs::path& file, Reading& reading) {
  try {
    OpenedFile opened(file, FileKind::Data);
    struct stat status {};
    fstat(opened.descriptor(), &status);
    reading.stamp = Stamp(status);
    return opened.ReadAll();
  } catch (const MissingFile&) {
    return std::nullopt;
  } catch (const DataError& refusal) {
    reading.stamp = StampOf(file);
    reading.unreadable = refusal.what();
    return std::nullopt;
  }
}

Reading Read(const fs::path& file) {
  Reading reading;
  const std::optional<std::string> xml = ReadBytes(file, reading);
  if (!xml) return reading;

  std::optional<DataNode> root;
  try {
    root = DataNode::Parse(*xml, file);
  } catch (const DataError& failure) {
    reading.unreadable = failure.what();
    root = ReadWhatPrecedesTheFault(*xml, file);
  }
  try {
    if (!root) return reading;
    if (root->name != kRootElement) root->Fail("not a preference file");
    for (const DataNode& element : root->children) {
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
  /// Changes that wait for the file's lock, in the order they came.
  std::vector<std::function<void()>> changes;
  /// Not set aside yet.
  Damage damage = Damage::none;
  /// How long the oldest unsaved change has waited; nothing while the file is up to date.
  std::optional<double> unsavedSeconds;
  /// Since when another copy has held the lock that a save waits for; nothing while none waits.
  std::optional<std::chrono::steady_clock::time_point> busySince;
  /// The longest that this copy has held the lock for a write, which tells how long a save takes
  /// on this disk, as the clock that waits for locks tells it.
  std::chrono::steady_clock::duration longestWrite{};
  /// Since the file was last looked at for another copy's changes.
  double unlookedSeconds = 0;
  /// Within a write, which holds the file's lock if it can be had at all.
  bool isWriting = false;
  bool hasWarnedOfNoLock = false;
  bool hasRemovedDrafts = false;
  /// What keeps the file from being saved, as last said; empty while saves go well.
  std::string trouble;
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

/// Says what keeps the file from being saved when it begins, and once more when it ends, rather
/// than at every try.
void Note(std::string trouble) {
  if (trouble == store.trouble) return;
  if (!trouble.empty()) {
    LogWarning("{}", trouble);
  } else {
    Log("Saved {} again", store.file.string());
  }
  store.trouble = std::move(trouble);
}

/// Takes what the file holds, with this process's changes laid over it. What cannot be read is
/// left to be set aside, and takes away none of the values held; a file that has gone takes
/// nothing away.
void TakeIn(Reading reading) {
  store.stamp = reading.stamp;
  for (const std::string& fault : reading.faults) LogWarning("Leaving out {}", fault);
  // What an earlier reading found is gone with the file it was in.
  const Damage damage = !reading.unreadable.empty() ? Damage::whole
                        : !reading.faults.empty()   ? Damage::someEntries
                                                    : Damage::none;
  store.damage = damage;
  if (damage != Damage::none) MarkChanged();
  if (!reading.stamp) return;
  if (store.hasDeletedAll) reading.values.clear();
  if (damage == Damage::whole) reading.values.insert(store.values.begin(), store.values.end());
  for (const std::string& key : store.changedKeys) {
    reading.values[key] = store.values.find(key)->second;
  }
  store.values = std::move(reading.values);
}

/// Keeps the file as it is under another name, whole or not at all: what can be read of it is in
/// the store already. A link takes no room, so that a disk too full for a copy keeps it all the
/// same; where the file cannot be linked, a file that cannot be read at all is moved, since it
/// might not be copied, and one that can be read is copied. A copy that cannot be finished leaves
/// the file in place, and is tried again at the next save.
void SetAside() {
  if (store.damage == Damage::none) return;
  if (!fs::exists(fs::symlink_status(store.file))) {
    store.damage = Damage::none;
    return;
  }
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
    aside = fmt::format("{}.unreadable-{}", store.file.string(), number);
  }
  if (!LinkFile(store.file, aside)) {
    if (store.damage == Damage::whole) {
      fs::rename(store.file, aside);
    } else {
      CopyFile(store.file, aside);
    }
  }
  // A link changes the file's status, which is no change by another copy.
  store.stamp = StampOf(store.file);
  store.damage = Damage::none;
  LogWarning("The preferences as they were are kept as {}", aside.string());
}

/// The changes that waited for the lock, run on what the file holds now.
void RunWaitingChanges() {
  for (const auto& change : std::exchange(store.changes, {})) change();
}

/// Writes what this copy holds in the file's place, if anything has changed.
void PutInPlace() {
  if (!store.unsavedSeconds) return;
  try {
    SetAside();
    ReplaceFile(store.file, ToXml(store.values));
    store.stamp = StampOf(store.file);
    store.changedKeys.clear();
    store.hasDeletedAll = false;
    store.unsavedSeconds.reset();
    Note("");
  } catch (const std::system_error& failure) {
    store.unsavedSeconds = 0;
    Note(fmt::format("Cannot save {}: {}", store.file.string(), failure.code().message()));
  }
}

/// How long a save takes on this disk, which is about as long in every copy: as long as this copy's
/// slowest write, and a second at least. A write that was stopped for a while makes it no longer
/// than a few seconds.
std::chrono::steady_clock::duration SaveTime() {
  constexpr std::chrono::steady_clock::duration kLeast = std::chrono::seconds(1);
  constexpr std::chrono::steady_clock::duration kMost = std::chrono::seconds(10);
  return std::clamp(store.longestWrite, kLeast, kMost);
}

/// A save that waits for another copy is said to wait once the wait is longer than a save takes. It
/// goes by the clock that waits for locks, since frames may come faster than real time.
void NoteWaiting() {
  const auto now = FileLock::clock().now();
  if (!store.busySince) store.busySince = now;
  if (now - *store.busySince >= SaveTime()) {
    Note(fmt::format("Another copy of the game holds the lock on {}; saving once it lets go",
                     store.file.string()));
  }
}

/// While `isWriting` is set.
class Writing {
 public:
  Writing() { store.isWriting = true; }
  Writing(const Writing&) = delete;
  Writing& operator=(const Writing&) = delete;
  ~Writing() { store.isWriting = false; }
};

/// One try at saving: takes the file's lock, takes in what another copy saved since, runs the
/// changes that waited for the lock, and puts what this copy holds in the file's place. While
/// another copy holds the lock, everything waits for the next try; only a lock that cannot be had
/// at all is saved without. Within a write, the lock that it holds serves.
void Write(std::chrono::steady_clock::duration patience = {}) {
  if (store.isWriting) return PutInPlace();
  const Writing writing;
  const FileLock lock(store.file, patience);
  if (lock.busy()) return NoteWaiting();
  const auto start = FileLock::clock().now();
  store.busySince.reset();
  if (!lock.held() && !std::exchange(store.hasWarnedOfNoLock, true)) {
    LogWarning("Cannot lock {}: {}, so copies of the game running at once may lose progress",
               store.file.string(), lock.trouble());
  }
  if (lock.held() && !std::exchange(store.hasRemovedDrafts, true)) RemoveDrafts(store.file);
  if (StampOf(store.file) != store.stamp) TakeIn(Read(store.file));
  RunWaitingChanges();
  PutInPlace();
  if (lock.held())
    store.longestWrite = std::max(store.longestWrite, FileLock::clock().now() - start);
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
  store.changes.clear();
  store.hasDeletedAll = true;
  MarkChanged();
}

void Preferences::Change(std::function<void()> change) {
  if (store.file.empty() || store.isWriting) {
    change();
    return;
  }
  store.changes.push_back(std::move(change));
  MarkChanged();
  Write();
}

void Preferences::Save() {
  if (store.unsavedSeconds && !store.file.empty()) Write();
}

void Preferences::Close() {
  if (!store.unsavedSeconds || store.file.empty()) return;
  // Worth a longer wait than a frame's: each copy that holds the lock has a few times as long as a
  // save takes, so that copies saving in turn are waited out, and so is one that stalls for a few
  // seconds, on a slow disk or stopped for a while, but not one that hangs.
  constexpr int kPatientSaves = 5;
  Write(kPatientSaves * SaveTime());
  if (store.busySince) {
    LogWarning("Cannot save {}: another copy of the game holds its lock", store.file.string());
  }
}

void Preferences::Open(const fs::path& file) {
  store = {.file = file};
  if (file.empty()) return;
  Reading reading = Read(file);
  if (!reading.unreadable.empty()) {
    LogWarning("Starting with {} preferences: {}",
               reading.values.empty() ? "default" : "the readable part of the", reading.unreadable);
  }
  TakeIn(std::move(reading));
  if (store.damage != Damage::none) Write();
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
  // A change waits for the lock no longer than it must; a burst of sets is gathered first.
  if (!store.changes.empty() || *store.unsavedSeconds >= kSaveDelaySeconds) {
    Write();
  }
}

}  // namespace game::inline engine
