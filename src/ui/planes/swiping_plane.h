// SwipingPlane: pages side by side, turned by a drag, by the page buttons, by the keys or by the
// mouse wheel, which turns the next page down and the previous one up.
//
// The pages are its children with a PageContainer, named "Page1", "Page2" and so on. While a
// ButtonController has the keys and holds buttons of the pages, the plane leaves the keys to it and
// turns to wherever the focus goes.
#pragma once

#include <vector>

#include "ui/buttons/button_controller.h"
#include "ui/buttons/generic_button.h"

namespace game::ui {

class PageContainer : public Component {};

class SwipingPlane : public PassThroughPlane {
 public:
  /// As a duration: short for a return to the same page, long for another.
  static constexpr float kUsualDuration = -1;

  /// The objects "PreviousButton" and "NextButton" unless set.
  Handle<GenericButton> previousButton;
  Handle<GenericButton> nextButton;
  /// From left to right.
  std::vector<Handle<PageContainer>> pageContainerArrayList;
  int currentPageIndex = 0;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;
  void HandleButtonClick(GenericButton& button) override;

  /// These also work before the plane has begun. Every turn of the plane's own comes through
  /// both.
  virtual void FocusToPageNumber(int pageNumber, float tweenDuration = kUsualDuration);
  virtual void focusToObject(Object& targetObject, float tweenDuration = kUsualDuration);
  /// The page, counted from 1, of which the object is a direct child; -1 when there is none.
  int GetPageNumberForObject(const Object& objectToFind);
  /// The number in the page's name: 0 when it has none, and -1 for no page.
  static int GetPageNumberFromPage(const PageContainer* container);
  /// Shows the page buttons that lead somewhere.
  void onDoneFocusing();
  /// The plane's world x at which the page is in view.
  static float RestingX(const Object& page);

  static void Describe(Schema<SwipingPlane>& schema);

 private:
  const std::vector<Handle<PageContainer>>& pages();
  void TurnBy(int pageCount);
  void ChoosePageAfterDrag();
  void TakeWheel(float notches);
  /// The screen's width in world units.
  float ScreenUnits() const;
  void HidePageButtons();
  void HidePageHighlights();
  void HandleNonTouchInput();
  /// False when the group has no buttons on the pages.
  bool FollowFocus(ButtonController& group);
  void SetPageNavActive(bool active);

  Handle<Object> currentTargetObject;
  Handle<GenericButton> backButton;
  /// The keys are on the back button instead of the page.
  bool isPageNavActive = false;
  float previousXAxisValue = 0;
  float previousYAxisValue = 0;
  Vec3 v3StartPos;
  Vec3 v3LastPos;
  float mousePosDiff = 0;
  /// A drag has ended, and the page is yet to be chosen.
  bool bTranslating = false;
  bool isPressed_ = false;
  Handle<GenericButton> followed_;
  /// The notches of the wheel's last run, which turns one page once they make a whole notch.
  double lastNotchTime_ = -1;
  float notchesInRun_ = 0;
  bool hasTurnedInRun_ = false;
};

}  // namespace game::ui
