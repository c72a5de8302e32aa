/*
 * Draws lists of passes with OpenGL, and redraws only the changed areas while the canvas still
 * holds the last frame. Draw goes through the areas, the passes in each and the batches in each
 * pass; Apply sets up the program, textures and switches of a batch, which then goes out as
 * instanced meshes or as quads. Programs, textures and meshes are made at first use and stored in
 * maps. Textures and meshes are stamped with the frame number when used or passed over, and
 * ReleaseUnused drops those with old stamps.
 */
#include "platform/gl/gl_device.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/base/strings.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/meshes/mesh.h"
#include "platform/gl/gl_canvas.h"
#include "platform/gl/gl_object.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gl_upload.h"

namespace game::platform {
namespace {

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, const std::vector<T>& items, GLenum usage) {
  // The buffer stays bound, which PointAt relies on. An index buffer is recorded in the bound
  // vertex array, so the right layout must be bound before indices are filled.
  glBindBuffer(target, buffer.id());
  glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

/// Points an attribute at a member of the Items in the bound buffer. Bytes are read as fractions.
template <class Item>
void PointAt(GLuint attribute, std::size_t offset, int count, GLenum type = GL_FLOAT) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
  const auto* start = reinterpret_cast<const void*>(offset);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Item), start);
  // The comparison gives 1 for MeshInstance, which moves the attribute on once per instance, and 0
  // for other items, which moves it on per vertex.
  glVertexAttribDivisor(attribute, std::is_same_v<Item, MeshInstance>);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ClearTo(Color color) {
  // Clearing obeys the scissor, so only the current clip is filled.
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

class GlDevice final : public GraphicsDevice {
 public:
  GlDevice(bool smoothsEdges, WindowPixels window) : smoothsEdges_(smoothsEdges), canvas_(window) {
    // The vertex array remembers which buffer each attribute reads, so this is needed only once:
    // later fills replace the contents of quadVertices_ and not the buffer itself.
    glBindVertexArray(quadLayout_.id());
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices_.id());
    PointAt<QuadVertex>(kPosition, offsetof(QuadVertex, position), 4);
    PointAt<QuadVertex>(kUv, offsetof(QuadVertex, uv), 2);
    PointAt<QuadVertex>(kColor, offsetof(QuadVertex, color), 4, GL_UNSIGNED_BYTE);
  }

  bool Draw(const DrawList& list) override {
    // Raised before any drawing, so that every stamp made below carries this frame's number.
    ++frame_;
    size_ = list.windowSize;
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // Expects colors already multiplied by their alpha: the new color is added whole, and an alpha
    // of 0.25 keeps 0.75 of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // When the first solid mesh appears or the last one goes, this changes, the canvas no longer
    // matches, and the whole window is drawn.
    const bool multisampled = smoothsEdges_ && std::ranges::any_of(list.passes, &Pass::hasSolids);
    const std::vector<Rect> window{{0, 0, list.windowSize.x, list.windowSize.y}};
    // Has to be asked before Begin, which forgets the last frame. A false result tells the caller
    // that the listed areas were not used and everything was drawn.
    const bool keeps = canvas_.Keeps(size_, multisampled);
    const std::vector<Rect>& areas = keeps ? list.areas : window;
    canvas_.Begin(size_, multisampled);
    for (const Rect& area : areas) {
      ClipTo(area);
      // A first pass that fills the window clears the area itself. Otherwise old pixels would
      // remain wherever no pass draws.
      if (list.passes.empty() || !FillsWindow(list.passes.front().view)) ClearTo(kBlack);
      for (const Pass& pass : list.passes) DrawPass(pass, area);
    }
    canvas_.End(areas);
    // What the driver needed to compile shaders and read texture files is freed by now, but would
    // keep its pages on the heap.
    if (std::exchange(hasMade_, false)) malloc_trim(0);
    return keeps;
  }

  Image ReadPixels() override {
    canvas_.BindForReading();
    Image image{size_.x, size_.y};
    const int rowBytes = image.width * Image::kBytesPerPixel;
    image.pixels.resize(rowBytes * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    const auto row = [&](int y) { return image.pixels.begin() + y * rowBytes; };
    // OpenGL gives the bottom row first. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
      std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    }
    // The alpha left by blending is no part of the picture, so the image is made opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kBytesPerPixel) {
      image.pixels[alpha] = 255;
    }
    return image;
  }

  void ReleaseUnused() override {
    // Compares with the frame of the previous release. After releases at frames 10 and 50, the
    // second has dropped what was last used at frame 9 and kept what was used at 10 or later.
    const auto unused = [this](const auto& entry) { return entry.second.lastFrame < keptFrame_; };
    // A software renderer's textures lie on the heap, which would keep their pages.
    if (std::erase_if(textures_, unused) > 0) malloc_trim(0);
    std::erase_if(meshes_, unused);
    keptFrame_ = frame_;
  }

 private:
  struct StoredTexture {
    GlTexture texture;
    // Empty until the first upload, so that any revision counts as new then.
    std::optional<int> revision;
    long lastFrame = 0;
  };

  struct StoredMesh {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    std::optional<std::uint64_t> revision;
    long lastFrame = 0;
  };

  // Compares sizes alone, which is enough for a rectangle that lies within the window.
  bool IsWholeWindow(Rect viewport) const { return viewport.size() == Vec2(size_); }
  bool FillsWindow(const View& view) const {
    return view.background.a > 0 && IsWholeWindow(view.viewport);
  }

  /// Keeps what follows within the area of the window, which has to have some pixels.
  void ClipTo(const Rect& area) {
    glScissor(area.x, area.y, area.width, area.height);
    Switch(GL_SCISSOR_TEST, !IsWholeWindow(area));
  }

  /// Only what falls in the area of the window.
  void DrawPass(const Pass& pass, const Rect& area) {
    const Rect& viewport = pass.view.viewport;
    // The part that viewport and area share: 0 to 100 and 60 to 200 leave 60 to 100. Rectangles
    // that only touch leave a width or height of 0 and count as apart.
    const Vec2 low = glm::max(Vec2(viewport.x, viewport.y), Vec2(area.x, area.y));
    const Vec2 high =
        glm::min(Vec2(viewport.right(), viewport.top()), Vec2(area.right(), area.top()));
    if (high.x <= low.x || high.y <= low.y) {
      for (const Batch& batch : pass.batches) Keep(batch.state);
      return;
    }
    // The viewport is that of the whole view even when a part is redrawn, so shapes land on the
    // same pixels as before; the scissor does the cutting.
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    const Rect clip{low.x, low.y, high.x - low.x, high.y - low.y};
    ClipTo(clip);
    if (pass.view.background.a > 0) ClearTo(pass.view.background);

    // A view without solid meshes never touches the depth buffer.
    Switch(GL_DEPTH_TEST, pass.hasSolids());
    if (pass.hasSolids()) {
      // A clear leaves depth untouched while its mask is off, as Apply sets it for a batch that is
      // not solid.
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);  // Half a buffer is slower to clear.
    }

    for (const Batch& batch : pass.batches) {
      if (!batch.area.PixelsIn(viewport).Overlaps(clip)) {
        Keep(batch.state);
        continue;
      }
      Apply(batch.state, pass.view);
      batch.state.mesh ? DrawMeshes(batch) : DrawQuads(batch);
    }
  }

  void Apply(const DrawState& state, const View& view) {
    const ShaderFeatures features = ShaderFeatures::For(state, view);
    // The features are both the key and what the program is built from, and it is built only if
    // the key is new.
    const auto [program, isNew] = programs_.try_emplace(features, features);
    hasMade_ |= isNew;
    program->second.Use(state, view);
    if (features.texture) Bind(*state.material.texture, GL_TEXTURE0);
    if (features.secondTexture) Bind(*state.material.secondTexture, GL_TEXTURE1);

    Switch(GL_BLEND, state.blends);
    Switch(GL_CULL_FACE, state.mesh != nullptr);
    // Mirroring reverses the winding of the triangles. Without this, culling would remove the
    // sides that face the viewer.
    glFrontFace(state.mirrored ? GL_CW : GL_CCW);
    // Batches that are not solid are still tested against depth in a pass with solids, but do not
    // write it, so they cannot hide what is drawn after them.
    glDepthMask(state.isSolid());
  }

  /// The textures and mesh of a batch that is on the screen but is not drawn again, because it lies
  /// outside what changed.
  void Keep(const DrawState& state) {
    // Finds without inserting, so a null pointer or something not yet drawn is passed over and
    // gets no empty entry.
    const auto keep = [this](auto& stored, const auto* key) {
      if (const auto found = stored.find(key); found != stored.end())
        found->second.lastFrame = frame_;
    };
    keep(textures_, state.material.texture);
    keep(textures_, state.material.secondTexture);
    keep(meshes_, state.mesh);
  }

  void Bind(const Texture& texture, GLenum unit) {
    StoredTexture& stored = textures_[&texture];
    stored.lastFrame = frame_;
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, stored.texture.id());
    // The texture is already bound by now, so an unchanged one is ready to draw. The stamp has to
    // come before this return, or a texture that never changes would be released while in use.
    if (stored.revision == texture.revision) return;
    stored.revision = texture.revision;
    UploadTexture(texture);
    // Not for what code draws, such as glyphs or a net that moves, which may change every frame.
    hasMade_ |= texture.pixels.empty();
  }

  void Bind(const Mesh& mesh) {
    StoredMesh& stored = meshes_[&mesh];
    stored.lastFrame = frame_;
    // Bound before the buffers, because it records the index buffer and the attributes set below.
    // On later frames this one call brings them all back.
    glBindVertexArray(stored.layout.id());
    if (stored.revision == mesh.revision) return;
    // A second upload shows that the mesh changes, so the driver is then told to expect more.
    const GLenum usage = stored.revision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    stored.revision = mesh.revision;

    Fill(GL_ELEMENT_ARRAY_BUFFER, stored.indices, mesh.indices, usage);
    Fill(GL_ARRAY_BUFFER, stored.vertices, mesh.vertices, usage);
    PointAt<Mesh::Vertex>(kPosition, offsetof(Mesh::Vertex, position), 3);
    PointAt<Mesh::Vertex>(kNormal, offsetof(Mesh::Vertex, normal), 3);
    PointAt<Mesh::Vertex>(kUv, offsetof(Mesh::Vertex, uv), 2);
    PointAt<Mesh::Vertex>(kColor, offsetof(Mesh::Vertex, color), 4);

    // All meshes share this buffer, and DrawMeshes refills it before each draw. An attribute reads
    // from the buffer bound when it is set, so this has to come between the vertex and the
    // instance attributes.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
    PointAt<MeshInstance>(kInstanceColor, offsetof(MeshInstance, color), 4);
    // A matrix takes four attributes in a row, one for each column. Column 2 starts two Vec4, or
    // 32 bytes, into the matrix.
    for (int column = 0; column < 4; ++column) {
      PointAt<MeshInstance>(kInstanceToWorld + column,
                            offsetof(MeshInstance, toWorld) + column * sizeof(Vec4), 4);
    }
  }

  void DrawMeshes(const Batch& batch) {
    Bind(*batch.state.mesh);
    Fill(GL_ARRAY_BUFFER, instances_, batch.instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, batch.state.mesh->indices.size(), GL_UNSIGNED_INT,
                            nullptr, batch.instances.size());
  }

  void DrawQuads(const Batch& batch) {
    glBindVertexArray(quadLayout_.id());
    // Indexes twice what is needed, so 400 vertices make indices for 800 and slightly larger
    // batches need no rebuild. The pattern is the same for every batch, so smaller ones use its
    // beginning.
    if (batch.vertices.size() > indexedVertices_) IndexQuads(2 * batch.vertices.size());
    Fill(GL_ARRAY_BUFFER, quadVertices_, batch.vertices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 3 * batch.triangleCount(), GL_UNSIGNED_INT, nullptr);
  }

  void IndexQuads(std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    // Vertices 0 to 3 give the triangles 0 1 2 and 0 2 3, and the next four give 4 5 6 and 4 6 7.
    // The corners therefore have to follow each other round the quad.
    for (std::uint32_t i = 0; i < vertexCount; i += 4) {
      indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, quadIndices_, indices, GL_STATIC_DRAW);
    indexedVertices_ = vertexCount;
  }

  bool smoothsEdges_;
  GlCanvas canvas_;
  // Of the last list drawn, so ReadPixels needs a Draw before it.
  glm::ivec2 size_;
  long frame_ = 0;
  long keptFrame_ = 0;    ///< The frame that was on the screen at the last release.
  bool hasMade_ = false;  ///< A program, or a texture from a file, since the last frame.

  std::map<ShaderFeatures, GlProgram> programs_;
  /// The keys may be long gone, and are never followed.
  std::unordered_map<const Texture*, StoredTexture> textures_;
  std::unordered_map<const Mesh*, StoredMesh> meshes_;

  GlVertexArray quadLayout_;
  GlBuffer quadVertices_;
  GlBuffer quadIndices_;
  // How many vertices quadIndices_ covers; at 0, the first batch with vertices builds it.
  std::size_t indexedVertices_ = 0;
  GlBuffer instances_;
};

}  // namespace

bool IsSoftwareRenderer() {
  // Needs a current OpenGL context, without which there is no name to read.
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "swrast");
}

std::unique_ptr<GraphicsDevice> MakeGlDevice(EdgeSmoothing smoothing, WindowPixels window) {
  // Unless smoothing is always wanted, it is left out on a software renderer, where the processor
  // has to work out the extra samples.
  return std::make_unique<GlDevice>(smoothing == EdgeSmoothing::Always || !IsSoftwareRenderer(),
                                    window);
}

}  // namespace game::platform
