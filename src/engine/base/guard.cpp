/*
 * Logs a caught exception as an error, led by the culprit's runtime class when there is one.
 */
#include "engine/base/guard.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace game::inline engine {

void LogFailure(const Referent* culprit, const std::exception& failure) {
  if (culprit) {
    LogError("{}: {}", ClassName(typeid(*culprit)), failure.what());
  } else {
    LogError("{}", failure.what());
  }
}

}  // namespace game::inline engine
