/*
 * Draws a sprite cut off at its fill fraction. CanvasImage puts a CroppingBrush between the
 * sprite's own drawing and the real brush, so whatever quads the sprite emits are shortened on the
 * way, without its drawing code knowing of the limit.
 */
#include "engine/widgets/graphics.h"

namespace game::inline engine {
namespace {

/// Passes on the part of each quad that lies before a limit on one of an object's axes.
class CroppingBrush final : public Brush {
 public:
  CroppingBrush(Brush& brush, const Object& object, int axis, float limit)
      : brush_(brush), object_(object), axis_(axis), limit_(limit) {}

  const Camera& camera() const override { return brush_.camera(); }
  float PixelsPerUnitAt(Vec3 point) const override { return brush_.PixelsPerUnitAt(point); }
  // Meshes pass through whole; only quads are cropped.
  void Add(const Mesh& mesh, const Mat4& toWorld, const Material& material) override {
    brush_.Add(mesh, toWorld, material);
  }

  void Add(const Quad& whole) override {
    const float start = object_.ToLocal(whole.corners[0])[axis_];
    const float end = object_.ToLocal(whole.corners[2])[axis_];
    if (limit_ <= start) return;
    // A quad from 0 to 10 with the limit at 4 keeps 0.4. Past the return above, a limit below the
    // end means that end exceeds start, so the division is never by zero.
    const float kept = limit_ < end ? (limit_ - start) / (end - start) : 1;

    Quad quad = whole;
    const int along = axis_ == 0 ? 1 : 3;
    const int across = axis_ == 0 ? 3 : 1;
    // Corners 0 and 2 are opposite; the two on the far side slide back towards the near side. The
    // texture rectangle shrinks by the same fraction, so the picture is cut and not squeezed.
    quad.corners[along] = glm::mix(whole.corners[0], whole.corners[along], kept);
    quad.corners[2] = glm::mix(whole.corners[across], whole.corners[2], kept);
    (axis_ == 0 ? quad.uv.width : quad.uv.height) *= kept;
    brush_.Add(quad);
  }

 private:
  Brush& brush_;
  const Object& object_;
  int axis_;
  float limit_;
};

}  // namespace

void CanvasImage::Draw(Brush& brush) {
  if (fillAmount >= 1) return SpriteRenderer::Draw(brush);
  const int axis = fillsUpwards ? 1 : 0;
  const Bounds whole = localBounds();
  // With bounds from -2 to 2 and a fill of 0.25, the limit is -1.
  CroppingBrush cropping(brush, object(), axis, whole.min()[axis] + whole.size[axis] * fillAmount);
  SpriteRenderer::Draw(cropping);
}

bool CanvasImage::NoteLook() {
  // Called before the || so that both looks are noted every time; short-circuiting would skip one.
  const bool sprite = SpriteRenderer::NoteLook();
  return Note(notedFill_, {fillAmount, fillsUpwards}) || sprite;
}

void CanvasImage::Describe(Schema<CanvasImage>& schema) {
  schema.Base<SpriteRenderer>()
      .Field("fillAmount", &CanvasImage::fillAmount)
      .Field("fillsUpwards", &CanvasImage::fillsUpwards);
}

}  // namespace game::inline engine
