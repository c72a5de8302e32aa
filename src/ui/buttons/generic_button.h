// GenericButton: an object with a collider that tells its handler when it has been clicked.
//
// Its children "Highlighter" (focused), "DownState" (pressed), "DisabledState" and "Text" are each
// optional. On a drag plane it passes the pointer on to the plane, and only a pulsing button or the
// select key still clicks.
#pragma once

#include <string>
#include <vector>

#include "ui/buttons/button_handler.h"
#include "ui/planes/pass_through_plane.h"

namespace game::ui {

using ButtonList = std::vector<Handle<GenericButton>>;

class GenericButton : public Component {
 public:
  /// The one on the object "ScreenController" unless set.
  Handle<IButtonHandler> mButtonHandler;
  std::string mLabel;
  Handle<PassThroughPlane> mContainerPlane;
  /// Where the focus goes from here: to the first of the list that can take it.
  ButtonList tabbingLeft, tabbingRight, tabbingUp, tabbingDown;
  /// Whether the last release was a valid tap.
  bool mIsClicked = false;

  void OnCreated() override;
  void OnBegin() override;
  /// No release will come, and a press that stayed open would swallow the next one.
  void OnDeactivated() override { OnPressLeave(); }
  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;
  void OnPressLeave() override;

  virtual void Highlight();
  virtual void Unhighlight();
  void ShowDownState();
  void HideDownState();
  void SetText(std::string_view text);
  /// A disabled button looks so and is passed over by the focus, but still reports clicks.
  void Enable(bool enable);
  bool IsEnabled() const { return isEnabled; }
  virtual void SetActive(bool active) { object().SetActive(active); }
  bool canTakeFocus() const { return object().isActive() && isEnabled; }

  virtual void InvokeClickHandler();
  /// Whether the press, were it to end now, was short and still enough to be a tap.
  virtual bool IsValidClick() const;
  /// The pointer in the button's plane, and on the screen.
  Vec3 GetHitPoint() const;
  Vec2 GetScreenHitPoint() const;

  /// The select key was pressed while the button had the focus.
  virtual void HandleKeyDownFromNonTouch();
  virtual bool HandleTabbingLeft();
  virtual bool HandleTabbingRight();
  virtual bool HandleTabbingUp();
  virtual bool HandleTabbingDown();

  static void Describe(Schema<GenericButton>& schema);

 protected:
  /// The pointer has let go, which also means that the player is not using keys.
  void EndPress();
  void ReleasePlane();
  void ClickHandler();

  Vec3 mClickWorldPosition;
  Vec2 mClickScreenPosition;
  Plane mHitPlane;
  double mMouseDownTime = 0;
  float mDragMaxDistance = 0;
  bool isEnabled = true;
  bool isMouseDown = false;
  Handle<Object> highlighter;
  Handle<Object> downStateLayer;
};

}  // namespace game::ui
