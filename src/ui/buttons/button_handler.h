// IButtonHandler: whoever a button reports to. A handler tells buttons apart by their names.
#pragma once

#include "engine/scene/component.h"

namespace game::ui {

class GenericButton;

class IButtonHandler : public Component {
 public:
  virtual bool HandleButtonDown(GenericButton& /*button*/) { return false; }
  /// A pulsing button was released, whether or not a click follows.
  virtual void HandleButtonPreClick(GenericButton& button);
  virtual void HandleButtonClick(GenericButton& button);

  /// The focus is about to leave the button. True means that the handler has moved it.
  virtual bool HandleTabbingLeft(GenericButton& /*button*/) { return false; }
  virtual bool HandleTabbingRight(GenericButton& /*button*/) { return false; }
  virtual bool HandleTabbingUp(GenericButton& /*button*/) { return false; }
  virtual bool HandleTabbingDown(GenericButton& /*button*/) { return false; }
};

}  // namespace game::ui
