// ScrollingPlane: a list that is dragged up and down, glides on, and springs back from its ends.
//
// It starts with its top in view, and is as high as its box collider. The mouse wheel sets it
// gliding as a drag does. While the player uses keys, it scrolls to whichever of its buttons has
// the focus.
#pragma once

#include <optional>
#include <string_view>

#include "ui/planes/pass_through_plane.h"

namespace game::ui {

class ScrollingPlane : public PassThroughPlane {
 public:
  /// The preference that holds the world y to return to; 0 for none.
  static constexpr std::string_view kSavedPositionKey = "lastWorldSelectScrollYPos";

  /// The list's bottom edge comes to rest no higher than this.
  Handle<Object> bottomBar;
  /// The game has one saved position, so only one list may return to it.
  bool returnsToSavedPosition = true;
  /// Brought into view at the start, wherever the saved position is.
  Handle<Object> startsOn;
  /// Where the list stands while its top is in view.
  Vec3 v3TopPos;

  void OnBegin() override { AdjustPositions(); }
  void OnFrame() override;
  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;

  /// Takes the present place for the top, then slides to the saved position.
  void AdjustPositions();

  static void Describe(Schema<ScrollingPlane>& schema);

 private:
  /// Glides a notch's way for each notch, bringing the top nearer for those above 0.
  void TakeWheel(float notches);
  void FollowFocus();
  void StartGlide(float unitsPerSecond);
  void Glide();
  /// The world y at which the list's bottom edge meets the bottom bar.
  float endY() const;
  /// The world y nearest to `y` at which the list shows an item.
  float NearestYShowing(const Object& item, float y) const;

  Vec3 v3StartPos;
  Vec3 v3LastPos;
  double fStartTime = 0;
  /// The glide's speed, in units a second.
  float mousePosDiff = 0;
  bool bTranslating = false;
  /// Where the list springs back to, once it has gone past an end.
  std::optional<float> springTo_;
  bool isPressed_ = false;
  Handle<Object> followed_;
};

}  // namespace game::ui
