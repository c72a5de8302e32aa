// OptionsBoardController: the volumes and the vibration switch, on the title and over a game.
//
// It starts hidden and stays active while hidden. Closing it is left to the screen that opened it.
#pragma once

#include "core/stored_volume.h"
#include "ui/sections/section_controller.h"

namespace game::ui {

class OptionsBoardController : public SectionController {
 public:
  /// Whether it offers to restart and to quit. Read when the board begins.
  bool isDuringGame = false;

  void OnBegin() override;
  void HandleButtonClick(GenericButton& button) override;
  void Show() override;
  void Deactivate() override {}
  /// Sets the sliders, and the effects' volume, from what is stored, without storing them again;
  /// with the volumes given for those that are not stored. Every showing does, with the defaults.
  void ShowStoredVolumes(float unsetSound = core::kDefaultSoundVolume,
                         float unsetMusic = core::kDefaultMusicVolume);
  /// The settings went with the progress: what is shown and heard goes back to the defaults.
  void OnGameReset();

  static void Describe(Schema<OptionsBoardController>& schema);

 private:
  void ShowStoredVibration();
};

}  // namespace game::ui
