#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer_routing.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/widgets/focus.h"
#include "engine/widgets/widget.h"

namespace game::inline engine {

bool Canvas::IsPointerOverWidget() {
  for (const Object* object = ObjectAt(Input::pointer()); object; object = object->parent()) {
    if (object->Get<Widget>() || object->Get<Canvas>()) return true;
  }
  return false;
}

bool Canvas::IsModalUp() {
  return std::ranges::any_of(FindAll<Modal>(), [](const Modal* modal) {
    const Collider* collider = modal->object().Get<Collider>();
    return modal->enabled() && collider && collider->enabled();
  });
}

void Canvas::OnLateFrame() {
  // What is copied into the canvas arrives on its template's layer.
  if (layeredVersion_ != World::version()) {
    layeredVersion_ = World::version();
    for (Object* part : object().subtree()) {
      if (part->layer == kDefaultLayer) part->layer = object().layer;
    }
  }
  // This late, a key that closes a dialog is not also taken by the screen behind it.
  WidgetFocus::Update();
}

void Canvas::Describe(Schema<Canvas>& schema) { schema.Field("camera", &Canvas::camera); }

}  // namespace game::inline engine
