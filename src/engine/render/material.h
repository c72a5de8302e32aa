// Material: how a surface is coloured.
//
// In data it is the name of a file under materials/, which its users share, or an element with the
// fields below, which changes only those that it gives.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/data/schema.h"
#include "engine/render/sprite.h"

namespace game::inline engine {

enum class Shader {
  Unlit,  ///< Texture times colour.
  Lit,    ///< The same under the scene's light, for meshes.
};

constexpr auto EnumNames(Shader) { return std::to_array<std::string_view>({"Unlit", "Lit"}); }

struct Material {
  Shader shader = Shader::Unlit;
  Color color;
  const Texture* texture = nullptr;
  Vec2 textureScale{1};
  Vec2 textureOffset;
  /// Blends with what is behind it. A mesh does so anyway while its colour's alpha is below 1.
  bool transparent = false;
  float shine = 0.15f;  ///< The strength of a lit mesh's highlight.

  /// A mesh's texture gives way to this one as `blend` goes from 0 to 1.
  const Texture* secondTexture = nullptr;
  Vec2 secondTextureScale{1};
  Vec2 secondTextureOffset;
  float blend = 0;

  bool operator==(const Material&) const = default;
  static void Describe(Schema<Material>& schema);
};

using SharedMaterial = std::shared_ptr<Material>;

template <>
struct Codec<SharedMaterial> : PlainCodec<SharedMaterial> {
  static void Read(const Source& source, SharedMaterial& material);
};

}  // namespace game::inline engine
