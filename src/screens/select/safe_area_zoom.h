// SafeAreaZoom: draws the orthographic camera of its object back until the safe area holds a screen
// that was laid out to fill it. Without insets it changes nothing.
#pragma once

#include "engine/scene/component.h"

namespace game::screens {

class SafeAreaZoom : public Component {
 public:
  void OnCreated() override { Fit(); }
  void OnFrame() override { Fit(); }

 private:
  void Fit();
};

}  // namespace game::screens
