// Which renderers a camera sees. This takes no drawing, so it also works without a window.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace game::inline engine {

class Camera;
class Renderer;

/// What lies in one camera's view, as the camera stood when this was made.
class Sight {
 public:
  explicit Sight(const Camera& camera);

  /// Whether the renderer is enabled, on one of the camera's layers and, by its bounds, in view.
  bool Sees(const Renderer& renderer) const;
  /// Whether something on that layer, within those bounds in the world, is in view.
  bool Sees(LayerMask layer, const Bounds& bounds) const;

 private:
  LayerMask layers_;
  std::array<Vec4, 6> planes_;  ///< Facing inwards.
};

/// Runs OnBecameVisible and OnBecameInvisible on its object's components, late in each frame. An
/// object without a watcher gets neither, and costs nothing.
class VisibilityWatcher : public Component {
 public:
  /// Gives the object a watcher unless it has one.
  static void Watch(Object& object);

  void OnLateFrame() override;

 private:
  bool visible_ = false;
};

}  // namespace game::inline engine
