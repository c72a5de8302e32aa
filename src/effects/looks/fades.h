// Components that change a colour or a texture: a sprite's tint, a mesh's picture, the scene's fog.
#pragma once

#include "engine/render/renderer.h"

namespace game::effects {

/// Eases its sprite's colour to a target, at the start and whenever it is given another.
class SpriteTinter : public Component {
 public:
  /// One that is wholly transparent stands for none.
  Color targetColorTint = kClear;
  Color currentColorTint = kClear;  ///< The last that it showed.
  float tweenDuration = 0;          ///< Seconds.

  void OnBegin() override { Retint(targetColorTint); }

  void Tint();
  void Retint(Color targetColor);
  void OnColorUpdated(Color color);

  static void Describe(Schema<SpriteTinter>& schema);

 private:
  Handle<SpriteRenderer> spriteRenderer() const { return object().Get<SpriteRenderer>(); }
};

/// Blends its mesh's texture into another, which then takes its place.
class CrossFade : public Component {
 public:
  float BlendSpeed = 3;  ///< Whole fades a second.

  void OnFrame() override;

  /// During a fade, it changes the picture to come and the fade goes on from where it is.
  void CrossFadeTo(const Texture* curTexture, Vec2 offset, Vec2 tiling);

  static void Describe(Schema<CrossFade>& schema);

 private:
  Material& material() const { return object().Get<Renderer>()->material(); }

  bool trigger = false;
  float fader = 0;
};

/// Gives the scene's fog, if it has any, a colour.
class Fog : public Component {
 public:
  Color fogColor;

  void OnBegin() override;

  static void Describe(Schema<Fog>& schema);
};

}  // namespace game::effects
