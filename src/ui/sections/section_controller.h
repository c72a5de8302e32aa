// SectionController: the base of every screen, board and dialog.
//
// A section stands in the scene where it rests while hidden. It slides to the middle of the world,
// at its own depth, and back again, in game time, and is inactive while hidden.
#pragma once

#include <string>

#include "ui/buttons/button_controller.h"
#include "ui/buttons/generic_button.h"

namespace game::ui {

class SectionController : public IButtonHandler {
 public:
  /// A described method, called once the section has begun.
  std::string initialAction;
  /// Where the focus starts.
  Handle<GenericButton> activeButton;
  bool isVisible = true;

  void OnCreated() override { initialPosition = object().position(); }
  void OnBegin() override;
  void OnFrame() override;

  bool HandleButtonDown(GenericButton& button) override;
  void HandleButtonPreClick(GenericButton& button) override;
  void HandleButtonClick(GenericButton& button) override;

  /// The first of these always runs; a later one that would change nothing does nothing.
  virtual void Show();
  virtual void Hide();
  virtual void onDoneShowing() {}
  virtual void onDoneHiding() { Deactivate(); }
  virtual void Deactivate() { object().SetActive(false); }
  virtual bool IsVisible() const { return isVisible; }
  void ShowTitleBoard() {}

  /// Gives the focus to `activeButton`, if the object has a ButtonController.
  virtual void ActivateButtonController();
  /// Called in the first frame and whenever the screen's size or its safe area has changed. An
  /// override calls this one, which records them.
  virtual void AdjustPositions();

  static void Describe(Schema<SectionController>& schema);

 protected:
  bool hasScreenSizeChanged() const;

  int lastScreenWidth = 0;
  int lastScreenHeight = 0;
  Vec3 initialPosition;
  double startDisplayTime = 0;
  bool isFirstAction = true;
  Handle<ButtonController> buttonController;

 private:
  Rect lastSafeArea_;
};

}  // namespace game::ui
