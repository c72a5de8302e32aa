// ButtonController: the key and gamepad focus of one group of buttons.
//
// One group has the keys at a time: the one nearest the camera that has a button to offer and lies
// in no hidden section. While a dialog is open, only its own buttons count. Nothing is shown or
// done while the player uses the pointer, and afterwards the focus shows again with the first move.
#pragma once

#include "engine/render/text.h"
#include "ui/buttons/generic_button.h"

namespace game::ui {

/// Whether the object is the ancestor, or anywhere below it.
bool LiesIn(const Object& object, const Object& ancestor);

class ButtonController : public Component {
 public:
  /// The buttons among the object's direct children, and those that were added.
  ButtonList listOfButtons;
  Handle<GenericButton> activeButton;
  /// Takes in the buttons at any depth, short of another controller's, and lets the places of the
  /// buttons stand in for every tabbing list that is empty.
  bool tabByPosition = false;
  /// Shows the raw input, for debugging.
  Handle<Text> hTextMesh;

  /// The group that has the keys; empty when none does.
  static Handle<ButtonController> InCharge();

  void OnBegin() override;
  void OnFrame() override;
  void OnAppQuit() override { Log("ButtonController::OnAppQuit"); }
  virtual void HandleButtonClick(GenericButton& button);

  void AddButtons(const Object& container);
  /// Does nothing while the player uses the pointer.
  void SetActiveButton(GenericButton* button);
  void UnhighlightAll();
  /// The first of the list that can take the focus.
  Handle<GenericButton> FindActive(const ButtonList& list, bool shouldSetAsActive);

  static void Describe(Schema<ButtonController>& schema);

 private:
  struct Direction;

  void Collect(const Object& container);
  bool WantsKeys() const;
  bool hasFocusedButton() const { return activeButton && activeButton->canTakeFocus(); }
  void ShowFocus();
  void HideFocus();
  void ReadKeys();
  void Move(const Direction& direction, const Direction& fallback);
  void Select();
  /// The buttons that lie that way, best first, and last `from` itself, where the focus then stays.
  ButtonList Neighbours(GenericButton& from, Vec2 way) const;

  float previousXAxisValue = 0;
  float previousYAxisValue = 0;
  bool isTouchDetected = false;
  double lastJoystickMoveTime = 0;
  bool showsFocus_ = false;
  /// Back from the pointer, the focus stays out of sight until the next move.
  bool waitsForMove_ = false;
};

}  // namespace game::ui
