#include "app/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <ostream>

#include "app/board_player.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"

namespace game::app {
namespace {

/// One command as it was given: the harness to act on, its arguments, and where to answer.
struct Call {
  Harness& harness;
  std::string_view rest;  ///< All that follows the command's name.
  std::ostream& answers;

  template <class Value>
  Value Parsed(int index, std::optional<Value> (*parse)(std::string_view), const char* kind) const {
    const std::string_view word = Words(rest).at(index);
    if (const std::optional<Value> value = parse(word)) return *value;
    throw HarnessError(fmt::format("\"{}\" is not {}", word, kind));
  }
  int Int(int index) const { return Parsed(index, ParseInt, "a whole number"); }
  float Float(int index) const { return Parsed(index, ParseFloat, "a number"); }
  Vec2 Point(int index) const { return {Float(index), Float(index + 1)}; }

  void Say(std::string_view line) const { answers << line << '\n'; }
  void Say(const std::vector<std::string>& lines) const {
    for (const std::string& line : lines) Say(line);
  }
};

struct Command {
  std::string_view name;
  /// One word for each argument. PATH, FILE, NAME and KEY stand alone, for the rest of the line.
  std::string_view arguments;
  void (*run)(const Call&);

  bool Accepts(std::string_view rest) const {
    if (arguments == "PATH" || arguments == "FILE" || arguments == "NAME" || arguments == "KEY") {
      return !rest.empty();
    }
    return Words(rest).size() == Words(arguments).size();
  }
};

std::string AsText(mahjong::Place place) {
  return fmt::format("{} {} {}", place.layer, place.row, place.column);
}

// clang-format off
constexpr Command kCommands[] = {
    {"frames", "N", [](const Call& c) { c.harness.Frames(c.Int(0)); }},
    {"wait", "SECONDS", [](const Call& c) { c.harness.Wait(c.Float(0)); }},
    {"until scene", "NAME", [](const Call& c) { c.harness.UntilScene(c.rest); }},
    {"until dealt", "", [](const Call& c) { BoardPlayer(c.harness).UntilDealt(); }},
    {"tap", "X Y", [](const Call& c) { c.harness.Tap(c.Point(0)); }},
    {"press", "PATH", [](const Call& c) { c.harness.Press(c.rest); }},
    {"drag", "X1 Y1 X2 Y2 SECONDS", [](const Call& c) {
       c.harness.Drag(c.Point(0), c.Point(2), c.Float(4));
     }},
    {"pinch", "X Y FROM TO SECONDS", [](const Call& c) {
       c.harness.Pinch(c.Point(0), c.Float(2), c.Float(3), c.Float(4));
     }},
    {"wheel", "X Y NOTCHES", [](const Call& c) { c.harness.Wheel(c.Point(0), c.Float(2)); }},
    {"key", "NAME", [](const Call& c) { c.harness.PressKey(c.Parsed(0, KeyNamed, "a key")); }},
    {"resize", "W H", [](const Call& c) { c.harness.Resize(c.Int(0), c.Int(1)); }},
    {"focus on", "", [](const Call& c) { c.harness.SetFocus(true); }},
    {"focus off", "", [](const Call& c) { c.harness.SetFocus(false); }},
    {"load", "NAME", [](const Call& c) { c.harness.Load(c.rest); }},
    {"scene", "", [](const Call& c) { c.Say(Scenes::current()); }},
    {"scenes", "", [](const Call& c) { c.Say(Scenes::Names()); }},
    {"timescale", "", [](const Call& c) { c.Say(fmt::format("{}", Time::scale())); }},
    {"tree", "", [](const Call& c) { c.Say(c.harness.Tree()); }},
    {"where", "PATH", [](const Call& c) {
       const Vec2 pixel = c.harness.Where(c.rest);
       c.Say(fmt::format("{} {}", RoundToInt(pixel.x), RoundToInt(pixel.y)));
     }},
    // What the game shows or stores may have come from a server: as the log writes it.
    {"text", "PATH", [](const Call& c) { c.Say(OneLine(c.harness.TextOf(c.rest))); }},
    {"pref", "KEY", [](const Call& c) {
       if (const auto value = Preferences::AsText(c.rest)) c.Say(OneLine(*value));
     }},
    {"tiles", "", [](const Call& c) {
       for (const auto& [place, pixel, face] : BoardPlayer(c.harness).Tiles()) {
         c.Say(fmt::format("{} {} {} {}", AsText(place), RoundToInt(pixel.x), RoundToInt(pixel.y), face));
       }
     }},
    {"solution", "", [](const Call& c) {
       for (const auto& [first, second] : BoardPlayer(c.harness).Solution()) {
         c.Say(fmt::format("{} {}", AsText(first), AsText(second)));
       }
     }},
    {"shot", "FILE", [](const Call& c) { c.harness.Shot(c.rest); }},
};
// clang-format on

void Run(Harness& harness, std::string_view line, std::ostream& answers) {
  const auto* command = std::ranges::find_if(kCommands, [line](const Command& candidate) {
    const size_t length = candidate.name.size();
    return line.starts_with(candidate.name) && Trim(line.substr(length, 1)).empty();
  });
  if (command == std::end(kCommands)) {
    throw HarnessError(fmt::format("unknown command \"{}\"", line));
  }
  const std::string_view rest = Trim(line.substr(command->name.size()));
  if (!command->Accepts(rest)) {
    const std::string usage = fmt::format("usage: {} {}", command->name, command->arguments);
    throw HarnessError(std::string(Trim(usage)));
  }
  if (Application::isQuitting()) throw HarnessError("the game has quit");
  command->run({harness, rest, answers});
}

}  // namespace

bool Drive(Harness& harness, std::istream& commands, std::ostream& answers) {
  bool allSucceeded = true;
  for (std::string line; std::getline(commands, line);) {
    if (Trim(line).empty()) continue;
    try {
      Run(harness, Trim(line), answers);
      answers << "ok" << std::endl;
    } catch (const std::exception& failure) {
      answers << "error: " << OneLine(failure.what()) << std::endl;
      allSucceeded = false;
    }
  }
  return allSucceeded;
}

}  // namespace game::app
