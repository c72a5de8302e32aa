// Objects that last from the first scene to the end of the run.
//
// Every scene includes prefabs/common/long_lived.xml, so that any of them can be opened first. The
// copies that later scenes bring along remove themselves.
#pragma once

#include "engine/scene/component.h"

namespace game::core {

/// For OnCreated. The first candidate becomes `kept` and survives scene loads. For a later one the
/// answer is false, and its object is destroyed without running another frame.
template <class T>
bool KeepFirstInstance(Handle<T>& kept, T& candidate) {
  if (kept && kept != &candidate) {
    candidate.object().SetActive(false);
    candidate.object().Destroy();
    return false;
  }
  kept = &candidate;
  candidate.object().KeepAcrossScenes();
  return true;
}

}  // namespace game::core
