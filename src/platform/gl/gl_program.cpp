/*
 * Builds a GLSL program for one set of features and gives it the uniforms of a draw. The features
 * are picked from the draw state and the view, then written as 0 or 1 macros ahead of both shader
 * sources, so that unused steps are never compiled. Using the program sets uniforms only for
 * meshes, since other vertices arrive in clip space already. A mesh's colours leave the vertex
 * shader premultiplied, and fog keeps them so.
 */
#include "platform/gl/gl_program.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game::platform {
namespace {

// The least depth that fog is spread over, so that an equal start and end do not divide by zero.
constexpr float kThinnestFog = 1e-3f;

// The cross products of the matrix's columns give its inverse transpose times its determinant.
// Scaled by (2, 1, 1), a normal (1, 1, 0) becomes (1, 2, 0), still square to the stretched
// surface; a mirroring matrix has a negative determinant, hence the change of sign. An eye with w
// of 1 is a point, and with w of 0 a direction shared by every vertex. Alpha is capped before it
// multiplies the colour.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec4 tint;
out vec2 firstUv;

// Textures are stored from their top row.
vec2 flipped(vec2 point) { return vec2(point.x, 1.0 - point.y); }

#if !MESH
void main() {
  gl_Position = position;
  tint = color;
  firstUv = flipped(uv);
}
#else
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 instanceColor;
layout(location = 5) in mat4 toWorld;
uniform mat4 toClip;
uniform vec4 firstPlacement, secondPlacement;  // scale, offset
uniform vec4 eye, toLight, lightColor, ambient, toFogDepth;
uniform vec4 shine;
out vec2 secondUv;
out float fogDepth;

const float kHighlightSharpness = 32.0;

void main() {
  vec4 world = toWorld * position;
  gl_Position = toClip * world;
  firstUv = flipped(uv * firstPlacement.xy + firstPlacement.zw);
  secondUv = flipped(uv * secondPlacement.xy + secondPlacement.zw);
  fogDepth = dot(toFogDepth, world);
  tint = color * instanceColor;
#if LIT
  // The inverse transpose but for its length, which keeps normals true under any scale.
  vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
  vec3 outward = mat3(cross(y, z), cross(z, x), cross(x, y)) * normal;
  outward = normalize(dot(x, cross(y, z)) < 0.0 ? -outward : outward);
  vec3 toEye = normalize(eye.xyz - world.xyz * eye.w);
  float diffuse = max(dot(outward, toLight.xyz), 0.0);
  float highlight = max(dot(outward, normalize(toLight.xyz + toEye)), 0.0);
  tint.rgb *= ambient.rgb + lightColor.rgb * diffuse;
  tint.rgb += shine.rgb * pow(highlight, kHighlightSharpness);
#endif
  tint.a = min(tint.a, 1.0);
  tint.rgb *= tint.a;
}
#endif
)";

// The fog colour is multiplied by the pixel's alpha to match premultiplied colour, so a clear
// pixel stays clear. A fogDepth of 0.5 with a fog alpha of 0.8 mixes in 40 percent of fog.
constexpr char kFragmentShader[] = R"(
precision highp float;
in vec4 tint;
out vec4 pixel;

// One mipmap is read rather than two, and it is the larger: quicker, and sharper too.
const float kMipmapBias = -0.6;

#if TEXTURE
uniform sampler2D firstTexture;
in vec2 firstUv;
#endif
#if SECOND_TEXTURE
uniform sampler2D secondTexture;
uniform vec4 blend;
in vec2 secondUv;
#endif
#if FOG
uniform vec4 fogColor;
in float fogDepth;
#endif

void main() {
  pixel = vec4(1.0);
#if TEXTURE
  pixel = texture(firstTexture, firstUv, kMipmapBias);
#endif
#if SECOND_TEXTURE
  pixel = mix(pixel, texture(secondTexture, secondUv, kMipmapBias), blend);
#endif
  pixel *= tint;
#if FOG
  pixel.rgb = mix(pixel.rgb, fogColor.rgb * pixel.a, clamp(fogDepth, 0.0, 1.0) * fogColor.a);
#endif
}
)";

// Compile errors are not looked at here: a shader that fails to compile makes the link fail, and
// the constructor reports that.
void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program does.
}

Vec4 AsVector(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

// Fog depends on light because Use sets the fog uniforms only for lit materials. A second texture
// with no blend would not show, so it is not paid for.
ShaderFeatures ShaderFeatures::For(const DrawState& state, const View& view) {
  const Material& material = state.material;
  const bool lit = material.shader == Shader::Lit;
  return {.mesh = state.mesh != nullptr,
          .lit = lit,
          .fog = lit && view.lighting.fogColor.a > 0,
          .texture = material.texture != nullptr,
          .secondTexture = material.secondTexture && material.blend > 0};
}

GlProgram::GlProgram(const ShaderFeatures& features) : id_(glCreateProgram()) {
  const std::string preamble = fmt::format(
      "#version 300 es\n#define MESH {:d}\n#define LIT {:d}\n#define FOG {:d}\n"
      "#define TEXTURE {:d}\n#define SECOND_TEXTURE {:d}\n",
      features.mesh, features.lit, features.fog, features.texture, features.secondTexture);
  Attach(id_, GL_VERTEX_SHADER, preamble + kVertexShader);
  Attach(id_, GL_FRAGMENT_SHADER, preamble + kFragmentShader);
  glLinkProgram(id_);

  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char why[1024] = "";
    glGetProgramInfoLog(id_, sizeof why, nullptr, why);
    // A constructor that throws gets no destructor call, so the program has to be deleted here.
    glDeleteProgram(id_);
    throw std::runtime_error(fmt::format("the graphics driver rejects a shader: {}", why));
  }
  // Uniforms are set on the program in use. Samplers start at unit 0, so only the second needs
  // pointing elsewhere.
  glUseProgram(id_);
  glUniform1i(glGetUniformLocation(id_, "secondTexture"), 1);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use(const DrawState& state, const View& view) const {
  glUseProgram(id_);
  if (!state.mesh) return;

  const Material& material = state.material;
  glUniformMatrix4fv(glGetUniformLocation(id_, "toClip"), 1, GL_FALSE, &view.toClip[0].x);
  Set("firstPlacement", {material.textureScale, material.textureOffset});
  Set("secondPlacement", {material.secondTextureScale, material.secondTextureOffset});
  // Above 1, the shader's mix would overshoot the second texture's colour.
  Set("blend", Vec4(std::min(material.blend, 1.0f)));
  if (material.shader != Shader::Lit) return;

  const Lighting& lighting = view.lighting;
  Set("shine", Vec4(material.shine));
  Set("eye", view.eye);
  // The shader does not normalize this, so the direction has to be of unit length.
  Set("toLight", {-lighting.direction, 0});
  Set("lightColor", AsVector(lighting.color));
  Set("ambient", AsVector(lighting.ambient));
  Set("fogColor", AsVector(lighting.fogColor));
  // The third row of toView gives a world point's view depth by a dot product; taking fogStart
  // from its w and dividing by the range makes that 0 at the start and 1 at the end. With fog from
  // 10 to 30, a depth of 20 gives 0.5.
  Set("toFogDepth", (glm::transpose(view.toView)[2] - Vec4(0, 0, 0, lighting.fogStart)) /
                        std::max(lighting.fogEnd - lighting.fogStart, kThinnestFog));
}

// A uniform that this program lacks has location -1, which GL ignores, so Use need not check the
// features. The program has to be in use.
void GlProgram::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(id_, uniform), 1, &value.x);
}

}  // namespace game::platform
