// Canvas: the root of a tree of widgets, and Modal, which shuts off what lies under a dialog.
//
// The prefab canvas/canvas carries a camera and a layer of its own, so it lies over any scene and
// looks the same in all of them. While there is a canvas, keys and gamepads work its widgets.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace game::inline engine {

class Canvas : public Component {
 public:
  /// The camera that shows it. A canvas without one is drawn like any other object.
  Handle<Camera> camera;

  /// Whether a press at the pointer would land on a widget or on anything else of a canvas.
  static bool IsPointerOverWidget();
  /// Whether a Modal is in force. Whatever else reads keys should then leave them alone.
  static bool IsModalUp();

  void OnLateFrame() override;

  static void Describe(Schema<Canvas>& schema);

 private:
  long layeredVersion_ = -1;
};

/// Marks a collider that covers the screen behind a dialog. It is in force while that is enabled.
class Modal : public Component {};

}  // namespace game::inline engine
