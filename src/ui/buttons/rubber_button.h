// The pulsing buttons. A valid tap makes one swell and shrink, and only then reaches the handler:
// about 0.15 s after the release, also while the game is paused.
#pragma once

#include "ui/buttons/generic_button.h"

namespace game::ui {

class RubberButton : public GenericButton {
 public:
  void OnBegin() override;
  void OnDeactivated() override;
  void OnRelease() override;
  void HandleKeyDownFromNonTouch() override;

  /// The steps of the pulse, in order. The last one is the click.
  virtual void ZoomIn();
  void onCompleteZoomIn() { ZoomOut(); }
  virtual void ZoomOut();
  virtual void onCompleteZoomOut();
  virtual void DoneZoomOut();

 protected:
  Vec3 mOriginalScale{1};

 private:
  void AnnounceClick();
  void Pulse();

  bool isPulsing_ = false;
};

/// Lights up instead of pulsing, and stays lit. Its click waits for game time.
class InfoButton : public RubberButton {
 public:
  void OnPress() override;
  void ZoomIn() override;
  void ZoomOut() override {}
  void DoneZoomOut() override { ClickHandler(); }
};

/// Takes every release for a tap.
class OptionsButton : public RubberButton {
 public:
  bool IsValidClick() const override { return true; }
  void DoneZoomOut() override;
};

/// Disappears after its pulse, and tells nobody.
class GoButton : public RubberButton {
 public:
  void DoneZoomOut() override { object().SetActive(false); }
};

/// Closes a dialog at once, then reports its click. The select key only presses it.
class CloseDialogButton : public RubberButton {
 public:
  Handle<Object> dialog;

  void HandleKeyDownFromNonTouch() override { OnPress(); }
  void DoneZoomOut() override;

  static void Describe(Schema<CloseDialogButton>& schema);
};

}  // namespace game::ui
