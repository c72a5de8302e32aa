/*
 * Holds what renderers share, their material and the look counter, and draws sprites in up to nine
 * pieces. SpriteRenderer::Draw cuts each axis with CutAxis and adds a quad for each piece that is
 * not empty, so borders keep their size while the middle stretches. NoteLook compares the values
 * that Draw depends on, and look turns a difference into a new count.
 */
#include "engine/render/renderer.h"

#include <array>

namespace game::inline engine {
namespace {

/// Where a sprite is cut along one axis: at its two ends and inside its two borders.
struct Cuts {
  std::array<float, 4> position;
  std::array<float, 4> uv;
};

Cuts CutAxis(const Sprite& sprite, int axis, float length) {
  // The border is ordered left, top, right, bottom, while the vertical axis runs upwards, so there
  // the bottom comes first.
  const float first = axis == 0 ? sprite.border.x : sprite.border.w;
  const float last = axis == 0 ? sprite.border.z : sprite.border.y;
  // Borders that do not fit shrink together: 1 and 3 in a length of 2 become 0.5 and 1.5, with no
  // middle left.
  const float shrink = first + last > std::abs(length) ? length / (first + last) : 1;
  const float start = -sprite.pivot[axis] * length;
  const float end = start + length;

  const float uvStart = axis == 0 ? sprite.uv.x : sprite.uv.y;
  const float uvEnd = uvStart + sprite.uv.size()[axis];
  // Taken from the sprite's own size, not the shown length, so a border shows the same part of the
  // texture however far the sprite stretches.
  const float uvPerUnit = sprite.uv.size()[axis] / sprite.size[axis];
  return {{start, start + first * shrink, end - last * shrink, end},
          {uvStart, uvStart + first * uvPerUnit, uvEnd - last * uvPerUnit, uvEnd}};
}

// Each axis falls back by itself: a size of (3, 0) on a 2 by 1 sprite shows it 3 by 1.
Vec2 ShownSize(const Sprite& sprite, Vec2 size) {
  return {size.x == 0 ? sprite.size.x : size.x, size.y == 0 ? sprite.size.y : size.y};
}

}  // namespace

// Copies only while someone else holds the material. A reference kept from an earlier call may
// therefore no longer be this renderer's material after it has been shared again.
Material& Renderer::material() {
  if (material_.use_count() > 1) material_ = std::make_shared<Material>(*material_);
  return *material_;
}

// Null gives a fresh default, because drawing and NoteLook read material_ without a check.
void Renderer::SetMaterial(SharedMaterial material) {
  material_ = material ? std::move(material) : DefaultMaterial();
}

SharedMaterial Renderer::DefaultMaterial() { return std::make_shared<Material>(); }

std::uint64_t Renderer::look() {
  const bool moved =
      Note(placing_, {object().matrixRevision(), object().layer, sortingOrder, enabled()});
  // Both are noted in any case.
  if (NoteLook() || moved) {
    ++look_;
  } else {
    LooksTheSame();
  }
  return look_;
}

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Base<Component>()
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("material", &Renderer::material_);
}

Bounds SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  const Vec2 shown = ShownSize(*sprite, size);
  // With the pivot at (0.5, 0) and a size of 2 by 4, the centre is (0, 2).
  return {Vec3((0.5f - sprite->pivot) * shown, 0), Vec3(glm::abs(shown), 0)};
}

void SpriteRenderer::Draw(Brush& brush) {
  if (!sprite) return;
  const Vec2 shown = ShownSize(*sprite, size);
  const Cuts x = CutAxis(*sprite, 0, shown.x);
  const Cuts y = CutAxis(*sprite, 1, shown.y);
  const Mat4& toWorld = object().matrix();
  const auto corner = [&](int column, int row) {
    return Vec3(toWorld[0] * x.position[column] + toWorld[1] * y.position[row] + toWorld[3]);
  };

  for (int row = 0; row < 3; ++row) {
    // A border of zero leaves two equal cuts. A sprite without borders thus comes down to a single
    // quad.
    if (y.position[row] == y.position[row + 1]) continue;
    for (int column = 0; column < 3; ++column) {
      if (x.position[column] == x.position[column + 1]) continue;
      brush.Add({.corners = {corner(column, row), corner(column + 1, row),
                             corner(column + 1, row + 1), corner(column, row + 1)},
                 .texture = sprite->texture,
                 .uv = {x.uv[column], y.uv[row], x.uv[column + 1] - x.uv[column],
                        y.uv[row + 1] - y.uv[row]},
                 .color = color * material_->color});
    }
  }
}

bool SpriteRenderer::NoteLook() {
  const Texture* texture = sprite ? sprite->texture : nullptr;
  // The revision is compared because a texture's pixels can change behind the same pointer.
  return Note(noted_, {sprite, texture ? texture->revision : 0, color, size, material_->color});
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("size", &SpriteRenderer::size);
}

}  // namespace game::inline engine
