// Renderer: the base of every component that shows something.
//
// A camera draws its opaque meshes first. Everything else follows by `sortingOrder`, then from far
// to near, then in tree order, and is hidden only by opaque meshes in front of it. Fields may be
// changed at any time: a frame is drawn when, and only when, its picture differs from the last.
//
// A class whose Draw reads more than its object and its fields overrides NoteLook to compare that
// too, or draws every frame.
#pragma once

#include <cstdint>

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

  /// Changes whenever what Draw would add may have: with the object's place or layer, the sorting
  /// order, whether it is enabled, or what NoteLook compares. A picture that has noted this of
  /// every renderer can tell, without drawing, that it would come out the same. It asks only once
  /// it has found its cameras as they were.
  std::uint64_t look();
  /// Has the memory that `look` reads fetched, for a call a little later.
  void PrefetchLook() const {
    __builtin_prefetch(&object());
    __builtin_prefetch(material_.get());
  }

  static void Describe(Schema<Renderer>& schema);

 protected:
  /// Compares what Draw reads with what it read when last noted, and notes it; says whether it
  /// differs. Without an override a renderer looks different every frame.
  virtual bool NoteLook() { return true; }
  /// Its whole look, its place too, is as it was: the frame's picture may be the last one kept.
  virtual void LooksTheSame() {}

  template <class T>
  static bool Note(T& noted, const T& now) {
    if (noted == now) return false;
    noted = now;
    return true;
  }

  SharedMaterial material_ = DefaultMaterial();

 private:
  struct Placing {
    std::uint64_t matrixRevision = 0;
    LayerMask layer = 0;
    int sortingOrder = 0;
    bool enabled = false;

    bool operator==(const Placing&) const = default;
  };

  static SharedMaterial DefaultMaterial();

  Placing placing_;
  std::uint64_t look_ = 0;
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

 protected:
  bool NoteLook() override;

 private:
  struct Look {
    const Sprite* sprite = nullptr;
    int textureRevision = 0;
    Color color;
    Vec2 size;
    Color tint;

    bool operator==(const Look&) const = default;
  };

  Look noted_;
};

}  // namespace game::inline engine
