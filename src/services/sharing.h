// Sharing, as the games and their buttons ask for it. No service stands behind it: every operation
// does nothing, and the buttons of the two networks hide themselves.
#pragma once

#include <string>

#include "ui/buttons/generic_button.h"

namespace game::services {

/// Found by type. A scene need not have one.
class ShareController : public Component {
 public:
  void TakeScreenShot() {}
  void SetMessage(const std::string& /*message*/) {}
  void ShareLastScreenShotUsingShareSheet() {}
  bool IsFBShareServiceAvailable() const { return false; }
  void ShareTextMessageOnFB() {}
  bool IsTwitterShareServiceAvailable() const { return false; }
  void ShareLastScreenShotOnTwitter() {}

  static void Describe(Schema<ShareController>& schema);
};

/// Shares on every release over it, and tells no handler.
class ShareButton : public ui::GenericButton {
 public:
  void InvokeClickHandler() override;

 private:
  virtual void Share(ShareController& sharing) { sharing.ShareLastScreenShotUsingShareSheet(); }
};

class FBShareButton : public ShareButton {
 public:
  void OnActivated() override;

 private:
  void Share(ShareController& sharing) override { sharing.ShareTextMessageOnFB(); }
};

class TwitterShareButton : public ShareButton {
 public:
  void OnActivated() override;

 private:
  void Share(ShareController& sharing) override { sharing.ShareLastScreenShotOnTwitter(); }
};

}  // namespace game::services
