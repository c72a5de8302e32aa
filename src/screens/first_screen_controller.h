// FirstScreenController: the screen of "BootScene". It has the player answer the consent dialog,
// unless a choice is stored or the dialog is disabled, and then loads the title.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/scenes.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/widget.h"
#include "ui/sections/screen_controller.h"

namespace game::screens {

class FirstScreenController : public ui::ScreenController {
 public:
  /// Both optional.
  Handle<Slider> progressBar;
  Handle<CanvasImage> progressImage;

  void OnBegin() override;
  void OnFrame() override;

  /// The consent dialog's message.
  void OnGDPRChanged(const std::string& /*choice*/) { awaitingGDPRChoice = false; }

  static void Describe(Schema<FirstScreenController>& schema);

 private:
  void LoadNextScene() { async = Scenes::LoadAsync("TitleScene"); }
  void ShowProgress();

  int counter = 20;  ///< Frames until the load.
  bool awaitingGDPRChoice = false;
  std::shared_ptr<const SceneLoad> async;
};

}  // namespace game::screens
