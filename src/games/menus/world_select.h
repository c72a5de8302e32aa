// The world select: a pager with one world button on each page.
#pragma once

#include <vector>

#include "ui/planes/swiping_plane.h"
#include "ui/sections/screen_controller.h"

namespace game::menus {

/// Its items are the children tagged "Item", each of which is or holds a world button. It has only
/// the page buttons that the scene gives it.
class WorldSelectSwipingPlane : public ui::SwipingPlane {
 public:
  std::vector<Handle<Object>> objectsArrayList;
  int currentItemIndex = -1;
  int targetItemIndex = -1;
  bool isTweening = false;
  bool isDirectionalButtonHeldDown = false;

  void OnCreated() override;

  /// Aims at the page's item, and slides there even when it is the item in view, since a drag or a
  /// press may have left the plane out of its place.
  void FocusToPageNumber(int pageNumber, float tweenDuration = kUsualDuration) override;
  /// Rings the item, and slides to it if `targetItemIndex` has been changed. The slide always takes
  /// the same time.
  void focusToObject(Object& targetObject, float tweenDuration = kUsualDuration) override;
  void OnDoneTweening();
  void UnsetTweenFlag();
  void SetTweenFlagToFalse() { isTweening = false; }
  void UnhighlightAll();

  static void Describe(Schema<WorldSelectSwipingPlane>& schema);
};

/// "BackButton" and the back key lead to the title.
class WorldSelectScreenController : public ui::ScreenController {
 public:
  /// Handed to the world buttons.
  Handle<Object> cantPlayLevelDialog;

  void OnBegin() override;
  void OnFrame() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  static void Describe(Schema<WorldSelectScreenController>& schema);
};

}  // namespace game::menus
