// The screen of "TileSelectScene". It restores the stored tile style, tile set and background,
// stores each new choice at once, and leads on to the board or back.
#pragma once

#include "ui/sections/section_controller.h"

namespace game::screens {

class TileSettingsBoardController : public ui::SectionController {
 public:
  void OnBegin() override;
  void OnFrame() override;
  void HandleButtonClick(ui::GenericButton& button) override;
};

}  // namespace game::screens
