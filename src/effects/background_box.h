// The background box: the 2D box collider against which drifting and scrolling things measure.
#pragma once

#include "engine/physics/collider.h"

namespace game::effects {

class BackgroundBox {
 public:
  /// The box on `chosen`, or without one on the object named "GameBgrBounds". It is a logged error
  /// when there is none, and the result then reads as false.
  static BackgroundBox For(const Component& user, const Object* chosen);

  explicit operator bool() const { return collider_ != nullptr; }

  /// In the world, as the box stands now.
  float width() const { return collider_->size.x * collider_->object().localScale().x; }
  float left() const { return collider_->object().position().x - width() / 2; }
  float right() const { return left() + width(); }

 private:
  Handle<BoxCollider2D> collider_;
};

/// Logs the box of a renderer that is measured against the background.
void LogRendererBounds(const Bounds& bounds);

}  // namespace game::effects
