// Small companions of a canvas and its widgets.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game::ui {

/// Starts the slider on its object at the present volume.
class CanvasVolumeSlider : public Component {
 public:
  /// "music" for the music. "sound", or the name of any object there is, for the effects.
  std::string audioSourceHolderName;

  void OnBegin() override;

  static void Describe(Schema<CanvasVolumeSlider>& schema);
};

/// Gives the canvas on its object the main camera, if it has none.
class GeneralCanvas : public Component {
 public:
  void OnCreated() override;

  void PlayButtonClickSound();

  static void Describe(Schema<GeneralCanvas>& schema);
};

class GameCanvas : public GeneralCanvas {};

}  // namespace game::ui
