/*
 * Plays the second process by working on the game's preference file directly. Save and Read parse
 * it anew on each call and keep nothing but its path, so they see what the file holds at that
 * moment. A missing file counts as empty.
 */
#include "support/another_copy.h"

#include <map>

#include "app/applications.h"
#include "engine/data/data_node.h"
#include "engine/system/atomic_file.h"

namespace game {
namespace {

/// Each entry by its key, with its type and its value.
using Entries = std::map<std::string, std::pair<std::string, std::string>, std::less<>>;

void Take(const DataNode& root, Entries& entries) {
  for (const DataNode& entry : root.children) {
    entries[entry.Required("key").text] = {entry.name, entry.Required("value").text};
  }
}

// Parsing resolves entities, so they have to be put back before the text goes into a double-quoted
// attribute again.
std::string Quoted(std::string_view text) {
  std::string quoted;
  for (const char c : text) {
    switch (c) {
      case '&':
        quoted += "&amp;";
        break;
      case '<':
        quoted += "&lt;";
        break;
      case '"':
        quoted += "&quot;";
        break;
      default:
        quoted += c;
    }
  }
  return quoted;
}

}  // namespace

AnotherCopy::AnotherCopy(const app::Harness& game)
    : file_(game.gameOptions.dataDir /
            app::ApplicationInfo::Named(game.gameOptions.app).preferences) {}

void AnotherCopy::Save(std::string_view entries) const {
  // Held from before the read until after the replacement, so that no save of another lock holder
  // is lost in between.
  const FileLock lock(file_);
  Entries all;
  if (std::filesystem::exists(file_)) Take(DataNode::Load(file_), all);
  // Taken second, so a given entry replaces the file's one of the same key.
  Take(DataNode::Parse(fmt::format("<Preferences>{}</Preferences>", entries), "entries"), all);
  std::string xml = "<Preferences>\n";
  for (const auto& [key, entry] : all) {
    xml += fmt::format("  <{} key=\"{}\" value=\"{}\"/>\n", entry.first, Quoted(key),
                       Quoted(entry.second));
  }
  ReplaceFile(file_, xml + "</Preferences>\n");
}

std::optional<std::string> AnotherCopy::Read(std::string_view key) const {
  Entries all;
  if (std::filesystem::exists(file_)) Take(DataNode::Load(file_), all);
  const auto found = all.find(key);
  if (found == all.end()) return std::nullopt;
  return found->second.second;
}

}  // namespace game
