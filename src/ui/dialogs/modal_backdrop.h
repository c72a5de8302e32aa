// ModalBackdrop: dims, and takes the presses of, whatever lies behind the section that it is in.
//
// It follows the section's visibility rather than its place, so the screen comes back as soon as a
// dialog starts to leave. Its object carries a sprite and a collider far larger than the screen.
#pragma once

#include "ui/sections/section_controller.h"

namespace game::ui {

class ModalBackdrop : public Component {
 public:
  /// The sprite's alpha while the section shows.
  float opacity = 0.6f;

  void OnCreated() override;
  void OnLateFrame() override;
  void OnDeactivated() override { Apply(0, false); }

  static void Describe(Schema<ModalBackdrop>& schema);

 private:
  void Apply(float alpha, bool takesPresses);

  Handle<SectionController> section_;
  float alpha_ = 0;
};

}  // namespace game::ui
