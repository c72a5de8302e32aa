/*
 * Saves a picture of a board's miniature over several frames. A click on "CameraButton" names the
 * file and starts the count. OnLateFrame then shows the camera at step 1, writes the file at step
 * 5 and hides the camera at step 10, while the steps between only count. The filename is read when
 * the file is written, so it has to stay unchanged until then.
 */
#include "screens/select/miniature_capture.h"

#include <algorithm>
#include <filesystem>

#include "engine/render/frame/snapshot.h"
#include "engine/system/screen.h"
#include "screens/select/mahjong_level_button.h"

namespace game::screens {
namespace {

constexpr std::string_view kFolder = "BoardScreenshots";

constexpr int kShowAtStep = 1;
constexpr int kCaptureAtStep = 5;
constexpr int kHideAtStep = 10;

}  // namespace

void MahjongCameraCapture::OnCreated() {
  camera_ = object().GetInChildren<Camera>();
  camera_->object().SetActive(false);
  CreateNewFolderForScreenshots();
}

void MahjongCameraCapture::CreateNewFolderForScreenshots() {
  std::filesystem::create_directories(kFolder);
}

void MahjongCameraCapture::BeginCaptureOneFrame() {
  shouldCaptureOneFrame = true;
  captureStep = kShowAtStep;
}

void MahjongCameraCapture::OnLateFrame() {
  if (!shouldCaptureOneFrame) return;
  switch (captureStep++) {
    case kShowAtStep: {
      // The viewport is a share of the screen: 400 by 240 pixels on a screen of 1600 by 960 give
      // 0.25 each way.
      const Vec2 share = pictureSize / Screen::size();
      camera_->viewport = {0, 0, share.x, share.y};
      camera_->object().SetActive(true);
      break;
    }
    case kCaptureAtStep:
      CaptureFrame();
      break;
    case kHideAtStep:
      camera_->object().SetActive(false);
      shouldCaptureOneFrame = false;
      break;
  }
}

void MahjongCameraCapture::CaptureFrame() { SavePng(Snapshot::Of(*camera_)); }

void MahjongCameraCapture::SavePng(const Image& picture) const {
  // A separator in the name would lead to another folder, so "Sun/Moon" becomes "Sun_Moon.png".
  // Names that differ only in the replaced characters share one file.
  std::string file = filename + ".png";
  std::ranges::replace_if(
      file, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
  Snapshot::SavePng(picture, std::filesystem::path(kFolder) / file);
}

void MahjongCameraCapture::Describe(Schema<MahjongCameraCapture>& schema) {
  schema.Field("pictureSize", &MahjongCameraCapture::pictureSize);
}

void MahjongLevelButtonController::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() != "CameraButton") return;
  Handle<MahjongCameraCapture> capture = object().Get<MahjongCameraCapture>();
  // A capture on the button's own object takes precedence. Otherwise ThumbCamera is switched on
  // and its capture is used.
  if (Object* thumbCamera = object().Child("CameraButton/ThumbCamera"); thumbCamera && !capture) {
    thumbCamera->SetActive(true);
    capture = thumbCamera->Get<MahjongCameraCapture>();
  }
  const auto& board = object().Get<MahjongLevelButton>()->boardData;
  if (!capture || !board) return;
  capture->filename = board->name;
  capture->BeginCaptureOneFrame();
}

}  // namespace game::screens
