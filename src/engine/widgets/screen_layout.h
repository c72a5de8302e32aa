// Components that keep an object in its place, and at its size, on a screen of any shape.
//
// Both act from OnCreated on, and again whenever the view changes; in between, the object is free
// to be moved. The view is that of the topmost camera that sees the object's layer.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace game::inline engine {

class Camera;

enum class ScreenAxes { Both, X, Y };

constexpr auto EnumNames(ScreenAxes) { return std::to_array<std::string_view>({"Both", "X", "Y"}); }

class ScreenLayout : public Component {
 public:
  /// The other axis is left as it is.
  ScreenAxes axes = ScreenAxes::Both;
  /// Whether it keeps to the safe area rather than the whole screen.
  bool safeArea = false;

  void OnCreated() override { Refresh(); }
  void OnActivated() override { Refresh(); }
  void OnLateFrame() override { Refresh(); }

  static void Describe(Schema<ScreenLayout>& schema);

 protected:
  /// `view` is in units from the camera's axis.
  virtual void Fit(const Camera& camera, const Rect& view) = 0;
  /// `wanted` on the chosen axes, and `present` on the other.
  Vec2 OnAxes(Vec2 wanted, Vec2 present) const;

 private:
  void Refresh();

  std::optional<Rect> fittedView_;
};

/// Pins its object to a point of the safe area. Under a parent it sets the local position, with the
/// parent's origin standing for the middle of the screen, so it travels with a parent that slides.
class ScreenAnchor : public ScreenLayout {
 public:
  Vec2 point{0.5f};  ///< In fractions from the bottom left.
  Vec2 offset;       ///< In units.

  ScreenAnchor() { safeArea = true; }

  static void Describe(Schema<ScreenAnchor>& schema);

 private:
  void Fit(const Camera& camera, const Rect& view) override;
};

/// Sizes its object's sprite and box collider to the screen.
class ScreenStretch : public ScreenLayout {
 public:
  Vec2 margin;  ///< Units left free on each side; negative to reach beyond the edge.
  /// Scales the object evenly until its sprite covers that size, instead of stretching it.
  bool cover = false;

  static void Describe(Schema<ScreenStretch>& schema);

 private:
  void Fit(const Camera& camera, const Rect& view) override;
};

}  // namespace game::inline engine
