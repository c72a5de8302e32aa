/*
 * Lists the engine's component classes by area, from cameras and lights through physics, sound,
 * text and animation to widgets, and hands them to RegisterComponents as template arguments. A new
 * class joins by having its header included here and its name added to one of the lists.
 */
#include "engine/components.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/meshes/lighting.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/text.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/screen_layout.h"
#include "engine/widgets/widget.h"

namespace game::inline engine {

void RegisterEngineComponents() {
  // The classes are named as types, not as strings, so a misspelt one stops the build.
  RegisterComponents<Camera, Light, SceneFog>();
  RegisterComponents<SpriteRenderer, MeshRenderer, LineRenderer>();

  RegisterComponents<BoxCollider, SphereCollider, RingCollider, BoxCollider2D, CircleCollider2D>();
  RegisterComponents<RigidBody, RigidBody2D, Cloth>();

  RegisterComponents<AudioSource>();
  RegisterComponents<TextMesh, BitmapText, RichText, ScreenText, ParticleSystem>();
  RegisterComponents<Animation, Animator>();
  RegisterComponents<ScreenAnchor, ScreenStretch>();
  RegisterComponents<Canvas, Modal, Button, Toggle, Slider, CanvasImage, Label>();
}

}  // namespace game::inline engine
