// Camera: a view of the scene along its object's z axis.
//
// Cameras draw in order of depth, each its own layers. Screen points are pixels from the bottom
// left, and their z is the distance in front of the camera.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game::inline engine {

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  ///< Half the view's height, in units.
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float nearClip = 0.3f;
  float farClip = 1000;
  float depth = 0;
  /// In fractions of the screen, to which it is clipped.
  Rect viewport{0, 0, 1, 1};
  /// What the view is filled with first; while it is transparent, lower cameras show through.
  Color background = kClear;
  /// The names of the layers it sees; all of them while this is empty.
  std::vector<std::string> layers;

  /// The first active camera tagged "MainCamera"; empty when there is none.
  static Handle<Camera> Main();
  /// The active cameras, from the lowest depth to the highest.
  static std::vector<Camera*> All();
  /// The topmost active camera that sees the object's layer; empty when there is none.
  static Handle<Camera> Showing(const Object& object);

  LayerMask layerMask() const;
  /// The part of the screen that it draws on.
  Rect pixelRect() const;
  float aspect() const;
  /// From the world to view space, in which z is the distance in front of the camera.
  Mat4 viewMatrix() const;
  /// From view space to clip space, where all three axes run from -1 to 1.
  Mat4 projectionMatrix() const;

  Vec3 ScreenToWorld(Vec2 screenPoint, float distance = 0) const;
  Vec3 WorldToScreen(Vec3 worldPoint) const;
  /// Starts on the near plane.
  Ray ScreenToRay(Vec2 screenPoint) const;

  static void Describe(Schema<Camera>& schema);
};

}  // namespace game::inline engine
