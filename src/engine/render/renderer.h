// Renderer: the base of every component that shows something.
//
// A camera draws its opaque meshes first. Everything else follows by `sortingOrder`, then from far
// to near, then in tree order, and is hidden only by opaque meshes in front of it. Fields may be
// changed at any time: a frame is drawn when, and only when, its picture differs from the last.
#pragma once

#include "engine/render/brush.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace game::inline engine {

class Renderer : public Component {
 public:
  int sortingOrder = 0;

  /// This renderer's own material, copied from the shared one if need be. Its colour tints all
  /// that the renderer draws.
  Material& material();
  /// The material as it is, which others may be using too.
  const SharedMaterial& sharedMaterial() const { return material_; }
  void SetMaterial(SharedMaterial material);

  /// Around all that it draws, in its object's space and in the world.
  virtual Bounds localBounds() const = 0;
  Bounds bounds() const { return localBounds().Transformed(object().matrix()); }

  virtual void Draw(Brush& brush) = 0;

  static void Describe(Schema<Renderer>& schema);

 protected:
  SharedMaterial material_ = DefaultMaterial();

 private:
  static SharedMaterial DefaultMaterial();
};

/// Shows a sprite around its pivot.
class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  /// In units; zero for the sprite's own size. A sprite with a border stretches only its middle.
  Vec2 size;

  Bounds localBounds() const override;
  void Draw(Brush& brush) override;

  static void Describe(Schema<SpriteRenderer>& schema);
};

}  // namespace game::inline engine
