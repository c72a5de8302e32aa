// What every screen needs: the input mode, device tests, quitting, formats and scene helpers.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/process_wide.h"
#include "engine/scene/component.h"

namespace game::inline engine {
class BoxCollider;
class Camera;
}  // namespace game::inline engine

namespace game::core {

/// In a scene, it goes back to keyboard mode when an arrow key or a stick is used.
class Util : public Component {
 public:
  /// The player is using touch or the pointer, so the keyboard focus is hidden.
  static inline bool& isTouchDetected = ProcessWide<bool>(false);
  static void SetTouchDetected(bool detected) { isTouchDetected = detected; }
  static bool IsTouchDetected() { return isTouchDetected; }

  void OnFrame() override;

  static bool isTV() { return isAmazonTV(); }
  static bool isAmazonTV();
  static bool IsKindle();
  /// Whether the screen is known to be at least five inches wide.
  static bool IsTablet();
  static bool IsIOS() { return false; }

  /// Saves the preferences and ends the application.
  static void CustomApplicationQuit();

  /// "05:07", or "01:05:07" from an hour on.
  static std::string GetTimeTextFromSeconds(double seconds);
  /// "9,999", "12.3 K", "250 K", "1.5 M", "120 M".
  static std::string FormatNumber(int number, bool includeSuffix);
  /// "9,999", "12K", "1,500K", "12M".
  static std::string KiloFormat(int number);

  /// Fits a camera, the main one unless given, to a design aspect. The viewport always covers the
  /// whole screen, so there are no bars and screens lay themselves out against its edges.
  static void FitAspectRatio(float width, float height, Camera* camera = nullptr);
  /// The first of that name among the object and its active descendants; empty when there is none.
  static Handle<Object> FindInChildren(Object& root, std::string_view name);
  /// Adds a component of the same class, with the same described fields.
  template <std::derived_from<Component> T>
  static T& CopyComponent(const T& original, Object& destination) {
    return static_cast<T&>(destination.AddCopyOf(original));
  }
  /// Scales an object evenly until its collider just fits within a fraction of the box's width and
  /// height. An object with neither width nor height is left at scale 1.
  static void FitIntoBoxCollider(Object& target, const BoxCollider& box, float fraction);
  /// Stops the object's rigid body, if it has one that is not kinematic.
  static void ResetPhysic(Object& target);
};

/// Deactivates its object on the devices that it is not meant for.
class PlatformSpecific : public Component {
 public:
  bool android = false;
  bool ios = false;
  bool kindle = false;

  void OnBegin() override;

  static void Describe(Schema<PlatformSpecific>& schema);
};

/// Markers without behaviour.
class GameMaintanence : public Component {};
class DisableSystemUI {};

}  // namespace game::core
