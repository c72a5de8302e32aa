/*
 * Casts a ray through every camera whose rectangle holds the pointer and takes the first hit as
 * the object under it. Two handles outlive the frame: one follows the pointer, the other stays on
 * what the press hit. Comparing them with the new result decides which hooks run.
 */
#include "engine/input/pointer_routing.h"

#include "engine/base/process_wide.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace game::inline engine {
namespace {

auto& pressed = ProcessWide<Handle<Object>>();
auto& hovered = ProcessWide<Handle<Object>>();

void Tell(Object* object, void (Component::*hook)()) {
  if (object) object->Notify(hook);
}

}  // namespace

Handle<Object> ObjectAt(Vec2 screenPoint) {
  // Asked every frame: the colliders are gone through once for all the cameras.
  std::vector<RayCast> casts;
  const std::vector<Camera*> cameras = Camera::All();
  // The last camera comes first and the first hit below wins, so a later camera covers an earlier
  // one.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const Camera& camera = **it;
    if (!camera.pixelRect().Contains(screenPoint)) continue;
    casts.push_back(
        {camera.ScreenToRay(screenPoint),
         {.maxDistance = camera.farClip, .layers = camera.layerMask(), .include2D = true}});
  }
  for (const std::optional<RayHit>& hit : CastRays(casts)) {
    if (hit) return &hit->collider->object();
  }
  return nullptr;
}

void RoutePointer() {
  const Handle<Object> under = ObjectAt(Input::pointer());
  if (under != hovered) Tell(std::exchange(hovered, under), &Component::OnPressLeave);

  if (Input::PointerPressed()) {
    pressed = under;
    Tell(pressed, &Component::OnPress);
  } else if (Input::PointerHeld()) {
    Tell(pressed, &Component::OnPressDrag);
  } else {
    // The exchange empties the handle, so a release is told once and idle frames tell nobody.
    Tell(std::exchange(pressed, nullptr), &Component::OnRelease);
  }
}

}  // namespace game::inline engine
