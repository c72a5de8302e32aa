// A developer's tool that saves a board's miniature as BoardScreenshots/NAME.png, under the working
// directory. It is there on every board button whose child "CameraButton" is active.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "ui/buttons/button_handler.h"

namespace game::screens {

/// Takes the picture with the camera below its object, which is active only meanwhile.
class MahjongCameraCapture : public Component {
 public:
  /// Without its extension. Whatever it says, the file lies directly in the folder.
  std::string filename;
  /// In pixels.
  Vec2 pictureSize{400, 240};

  void OnCreated() override;
  void OnLateFrame() override;

  /// The file is written on the fifth frame from now.
  void BeginCaptureOneFrame();

  static void Describe(Schema<MahjongCameraCapture>& schema);

 private:
  void CreateNewFolderForScreenshots();
  void CaptureFrame();
  void SavePng(const Image& picture) const;

  bool shouldCaptureOneFrame = false;
  int captureStep = 0;
  Handle<Camera> camera_;
};

/// The handler of a board button's "CameraButton".
class MahjongLevelButtonController : public ui::IButtonHandler {
 public:
  void HandleButtonClick(ui::GenericButton& button) override;
};

}  // namespace game::screens
