// Keeps one failing piece of game code from taking the frame, or the program, with it.
#pragma once

#include <exception>

#include "engine/base/handle.h"

namespace game::inline engine {

void LogFailure(const Referent* culprit, const std::exception& failure);

/// Runs `code` on behalf of `owner`, which may be null. What it throws is logged as an error.
template <class Code>
void Guarded(const Referent* owner, Code&& code) {
  try {
    code();
  } catch (const std::exception& failure) {
    LogFailure(owner, failure);
  }
}

}  // namespace game::inline engine
