/*
 * Eases colours and textures over several frames, and sets the fog once. SpriteTinter leaves the
 * timing to ValueTo, which hands its values to OnColorUpdated. CrossFade keeps its own:
 * CrossFadeTo fills the second texture slot and sets trigger, and OnFrame raises the blend until
 * the second picture moves into the first slot.
 */
#include "effects/looks/fades.h"

#include "engine/render/meshes/lighting.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game::effects {

void SpriteTinter::Tint() {
  const auto update = [this](Color color) { OnColorUpdated(color); };
  // Starts from the colour that shows now, so a new target does not make the sprite jump.
  ValueTo(object(), spriteRenderer()->color, targetColorTint, update, {.time = tweenDuration});
}

void SpriteTinter::Retint(Color targetColor) {
  targetColorTint = targetColor;
  if (targetColor.a != 0) Tint();
}

void SpriteTinter::OnColorUpdated(Color color) {
  currentColorTint = color;
  spriteRenderer()->color = color;
}

void SpriteTinter::Describe(Schema<SpriteTinter>& schema) {
  schema.Field("targetColorTint", &SpriteTinter::targetColorTint)
      .Field("tweenDuration", &SpriteTinter::tweenDuration)
      .Method("Tint", &SpriteTinter::Tint)
      .Method("Retint", &SpriteTinter::Retint);
}

void CrossFade::CrossFadeTo(const Texture* curTexture, Vec2 offset, Vec2 tiling) {
  Material& blended = material();
  blended.secondTexture = curTexture;
  blended.secondTextureOffset = offset;
  blended.secondTextureScale = tiling;
  trigger = true;
}

void CrossFade::OnFrame() {
  if (!trigger) return;
  Material& blended = material();
  fader += Time::delta() * BlendSpeed;
  // The picture takes the first slot in the same frame as the blend drops to 0, so the change of
  // slots does not show. At a BlendSpeed of 3 and frames of 0.1 s, fader goes 0.3, 0.6, 0.9 and
  // ends on the fourth.
  if (fader >= 1) {
    fader = 0;
    trigger = false;
    blended.texture = blended.secondTexture;
    blended.textureOffset = blended.secondTextureOffset;
    blended.textureScale = blended.secondTextureScale;
  }
  blended.blend = fader;
}

void CrossFade::Describe(Schema<CrossFade>& schema) {
  schema.Field("BlendSpeed", &CrossFade::BlendSpeed);
}

void Fog::OnBegin() {
  if (SceneFog* fog = Find<SceneFog>()) fog->color = fogColor;
}

void Fog::Describe(Schema<Fog>& schema) { schema.Field("fogColor", &Fog::fogColor); }

}  // namespace game::effects
