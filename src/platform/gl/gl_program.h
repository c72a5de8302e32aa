// The shaders. Each is compiled with only the features that a batch uses, and light is worked out
// for vertices, because a software renderer pays for every instruction in every pixel.
#pragma once

#include <GLES3/gl3.h>

#include <compare>

#include "engine/render/frame/draw_list.h"

namespace game::platform {

/// Where the shaders read each vertex attribute. The matrix takes four places.
enum GlAttribute : GLuint { kPosition, kUv, kColor, kNormal, kInstanceColor, kInstanceToWorld };

struct ShaderFeatures {
  bool mesh = false;
  bool lit = false;
  bool fog = false;
  bool texture = false;        ///< In texture unit 0.
  bool secondTexture = false;  ///< In texture unit 1.

  static ShaderFeatures For(const DrawState& state, const View& view);
  // NOLINTNEXTLINE(modernize-use-nullptr): it objects to a 0 that the compiler writes.
  auto operator<=>(const ShaderFeatures&) const = default;
};

class GlProgram {
 public:
  /// Throws std::runtime_error if the driver rejects the shaders.
  explicit GlProgram(const ShaderFeatures& features);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use(const DrawState& state, const View& view) const;

 private:
  void Set(const char* uniform, Vec4 value) const;

  GLuint id_;
};

}  // namespace game::platform
