// The harness's commands as lines of text. docs/driver.md lists them.
#pragma once

#include <iosfwd>

#include "app/harness.h"

namespace game::app {

/// Runs one command a line until the input ends. Each is answered with its lines and then "ok" or
/// "error: WHY". Returns whether all of them succeeded.
bool Drive(Harness& harness, std::istream& commands, std::ostream& answers);

}  // namespace game::app
