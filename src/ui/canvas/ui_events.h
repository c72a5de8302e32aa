// UIEvents: what the controls of the canvas screens and confirmations are bound to.
#pragma once

#include "engine/base/process_wide.h"
#include "engine/scene/component.h"

namespace game::ui {

class UIEvents : public Component {
 public:
  /// The confirmations that are open, or were answered within the last half second.
  static inline int& visibleDialogCount = ProcessWide<int>(0);
};

}  // namespace game::ui
