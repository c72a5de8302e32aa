/*
 * Finds a world's zones and their goal spots by numbered child names, and switches them on and off
 * for a mode. Both components fill their lists once in OnCreated, and the activating methods then
 * work on those lists. Spots are indexed from 0 while zones are numbered from 1, though the
 * children of both count from 1.
 */
#include "games/basketball/modes/zone_data.h"

#include <algorithm>

#include "engine/base/random.h"

namespace game::basketball {
namespace {

/// The children whose names count up from `prefix` and 1.
std::vector<Handle<Object>> NumberedChildren(const Object& parent, std::string_view prefix) {
  std::vector<Handle<Object>> found;
  // The next number is the count so far plus 1, so the search ends at the first gap: children "1",
  // "2" and "4" give two.
  while (Handle<Object> next = parent.Child(fmt::format("{}{}", prefix, found.size() + 1))) {
    found.push_back(next);
  }
  return found;
}

}  // namespace

void ZoneData::OnCreated() {
  for (Camera* camera : object().GetAllInChildren<Camera>()) {
    if (!zoneCamera && camera->object().isActiveSelf()) zoneCamera = camera;
  }
  if (zoneCamera) zoneCamera->object().SetActive(false);
  zonePivot = object().Child("zonePivot");
  items = NumberedChildren(object(), "");
}

Handle<Object> ZoneData::ActivatItem(int itemIndex, bool shouldDeactivateAllOther) {
  if (shouldDeactivateAllOther) DeactivateAllItems();
  const bool exists = itemIndex >= 0 && itemIndex < GetNumberOfItems();
  // A negative index also leads to the random pick, which draws from all the spots, including one
  // that was just switched off.
  Handle<Object> item = exists ? items[itemIndex] : Random().Pick(items);
  item->SetActive(true);
  return item;
}

void ZoneData::DeactivateAllItems() {
  for (const Handle<Object>& item : items) item->SetActive(false);
}

void ZoneData::Describe(Schema<ZoneData>& schema) {
  schema.Field("aimDotsNum", &ZoneData::aimDotsNum)
      .Field("numberOfExtraBalls", &ZoneData::numberOfExtraBalls);
}

void ZonePackData::OnCreated() {
  for (ZoneData* zone : object().GetAllInChildren<ZoneData>()) zone->object().SetActive(true);
  zones = NumberedChildren(object(), "Zone");
}

Handle<ZoneData> ZonePackData::ActivatZone(int zoneNumber, bool shouldDeactivateOtherZones) {
  zoneNumber = std::max(zoneNumber, 1);
  // This comes before the others are switched off, so asking for a zone past the last leaves the
  // current one in place. With three zones, 0 and 1 both give "Zone1", 3 gives "Zone3", and 4
  // gives null.
  if (zoneNumber > GetNumberOfZones()) return nullptr;
  if (shouldDeactivateOtherZones) DeactivateAllZones();
  Object& zone = *zones[zoneNumber - 1];
  zone.SetActive(true);
  return zone.Get<ZoneData>();
}

void ZonePackData::DeactivateAllZones() {
  for (const Handle<Object>& zone : zones) zone->SetActive(false);
}

void ZonePackData::Describe(Schema<ZonePackData>& schema) {
  schema.Field("highAltitudeY", &ZonePackData::highAltitudeY)
      .Field("isClearBonusEnabled", &ZonePackData::isClearBonusEnabled);
}

void GoalTubeRotationScript::Describe(Schema<GoalTubeRotationScript>& schema) {
  schema.Base<RotateSomeSteps>()
      .Field("rotation", &GoalTubeRotationScript::rotation)
      .Method("RotateToInitialRotation", &GoalTubeRotationScript::RotateToInitialRotation);
}

}  // namespace game::basketball
