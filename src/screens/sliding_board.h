// SlidingBoard: what the information, pause and win boards share.
//
// It counts as hidden until it is shown, wherever its scene puts it. It slides in real time, so it
// also comes over a paused game.
#pragma once

#include "ui/sections/screen_controller.h"

namespace game::screens {

class SlidingBoard : public ui::ScreenController {
 public:
  void OnCreated() override { isVisible = false; }
  void OnBegin() override {}

  void Show() override;
  /// The board is gone at once.
  void Hide() override;
  virtual void ShowWithoutTween();

 protected:
  /// How far it is sent down when it hides.
  virtual float dropUnits() const { return 220; }
};

/// Puts a board in the middle of the world, at its own depth.
void CenterBoard(Object& board);

}  // namespace game::screens
