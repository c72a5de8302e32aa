// What a world's scene says about its zones.
#pragma once

#include <vector>

#include "effects/movement/swings.h"
#include "engine/render/camera.h"

namespace game::basketball {

/// One layout of the court. Its goal spots are its children "1", "2" and so on.
class ZoneData : public Component {
 public:
  int aimDotsNum = 0;
  int numberOfExtraBalls = 0;
  /// The first active camera below it, which only describes the view and is then deactivated.
  Handle<Camera> zoneCamera;
  /// The child "zonePivot", if there is one.
  Handle<Object> zonePivot;

  void OnCreated() override;

  /// An index past the last spot picks one at random.
  Handle<Object> ActivatItem(int itemIndex, bool shouldDeactivateAllOther);
  void DeactivateAllItems();
  int GetNumberOfItems() const { return static_cast<int>(items.size()); }

  static void Describe(Schema<ZoneData>& schema);

 private:
  std::vector<Handle<Object>> items;
};

/// A world's zones: its children "Zone1", "Zone2" and so on.
class ZonePackData : public Component {
 public:
  float highAltitudeY = 10;
  bool isClearBonusEnabled = true;

  void OnCreated() override;

  /// Counts from 1. Empty when there is no such zone.
  Handle<ZoneData> ActivatZone(int zoneNumber, bool shouldDeactivateOtherZones);
  void DeactivateAllZones();
  int GetNumberOfZones() const { return static_cast<int>(zones.size()); }

  static void Describe(Schema<ZonePackData>& schema);

 private:
  std::vector<Handle<Object>> zones;
};

/// Swings the can. On a zone's object it only holds the values for that zone.
class GoalTubeRotationScript : public effects::RotateSomeSteps {
 public:
  Vec3 rotation;  ///< The Euler angles in the middle of the swing.

  void RotateToInitialRotation() { object().SetEulerAngles(rotation); }

  static void Describe(Schema<GoalTubeRotationScript>& schema);
};

}  // namespace game::basketball
