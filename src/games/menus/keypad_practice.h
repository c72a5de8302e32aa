// KeypadPractice: the least game that shows the keypad and its top bar at work.
//
// The pads roll a ball along the ground, make it hop and let off sparks, each burst of which scores
// a point. "OptionsButton" and the back key open and close the options.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/widgets/graphics.h"
#include "games/menus/keypad.h"
#include "games/menus/top_bar.h"
#include "ui/sections/screen_controller.h"

namespace game::menus {

class KeypadPractice : public ui::ScreenController {
 public:
  Handle<TouchControl> controls;
  Handle<TopBar> topBar;
  Handle<ui::SectionController> options;
  /// Its parent's origin is the middle of its way, on the ground.
  Handle<Object> ball;
  Handle<ParticleSystem> sparks;
  /// Filled as far as the ball has come.
  Handle<CanvasImage> distanceFill;

  void OnFrame() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  static void Describe(Schema<KeypadPractice>& schema);

 private:
  void MoveBall();

  float upwardSpeed_ = 0;
  bool wasFiring_ = false;
  int score_ = 0;
};

}  // namespace game::menus
