/*
 * Turns each layer of a picture into a pass of draw calls. The DrawList constructor gives each
 * layer a Batcher of its own, which visits the items in their order, taking quads to clip space
 * and making meshes into instances. Solid meshes are grouped by state alone; everything else joins
 * an earlier batch only if no batch after that one touches its area. Finish then puts the solid
 * batches, reversed, in front of the ordered ones.
 */
#include "engine/render/frame/draw_list.h"

#include <algorithm>
#include <ranges>

#include "engine/render/meshes/mesh.h"

namespace game::inline engine {
namespace {

/// The areas of everything in one batch.
struct Coverage {
  ClipArea whole;
  std::vector<ClipArea> parts;

  void Add(const ClipArea& area) {
    whole.Include(area);
    parts.push_back(area);
  }
  bool Overlaps(const ClipArea& area) const {
    // The whole area is a quick way to say no. The parts decide, because two quads in opposite
    // corners have a whole that also spans the empty middle.
    return whole.Overlaps(area) &&
           std::ranges::any_of(parts, [&](const ClipArea& part) { return part.Overlaps(area); });
  }
};

std::array<std::uint8_t, 4> Premultiplied(Color color) {
  const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
  // The conversion to bytes cuts off fractions, so adding a half rounds to the nearest: white at
  // alpha 0.5 gives 128 in all four. The clamp above keeps the largest at 255.5, which still fits.
  const Vec4 bytes = Vec4(Vec3(straight) * straight.a, straight.a) * 255.0f + 0.5f;
  return {std::uint8_t(bytes.r), std::uint8_t(bytes.g), std::uint8_t(bytes.b),
          std::uint8_t(bytes.a)};
}

/// Sorts one camera's items into batches.
class Batcher {
 public:
  explicit Batcher(const View& view) : view_(view) {}

  void operator()(const Picture::PlacedQuad& placed) {
    const Quad& quad = placed.quad;
    const Color rightColor = quad.rightColor.value_or(quad.color);
    const auto left = Premultiplied(quad.color);
    const auto right = Premultiplied(rightColor);
    const auto clip = [&](int corner) { return view_.toClip * Vec4(quad.corners[corner], 1); };
    const std::array<QuadVertex, 4> vertices{{{clip(0), {quad.uv.x, quad.uv.y}, left},
                                              {clip(1), {quad.uv.right(), quad.uv.y}, right},
                                              {clip(2), {quad.uv.right(), quad.uv.top()}, right},
                                              {clip(3), {quad.uv.x, quad.uv.top()}, left}}};
    ClipArea area;
    for (const QuadVertex& vertex : vertices) area.Include(vertex.position);

    // An opaque quad is drawn without blending but still goes through OrderedBatch, as isSolid()
    // asks for a mesh. A quad of plain colour always counts as blending.
    const bool opaque =
        quad.texture && quad.texture->opaque && quad.color.a >= 1 && rightColor.a >= 1;
    Batch& batch = OrderedBatch({.blends = !opaque, .material = {.texture = quad.texture}}, area);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.area.Include(area);
  }

  void operator()(const Picture::PlacedMesh& placed) {
    const DrawState state = StateOf(placed);
    const ClipArea area = AreaOf(placed);
    Batch& batch = state.isSolid() ? SolidBatch(state) : OrderedBatch(state, area);
    // The colour travels with the instance, so meshes that differ only in tint can share a batch.
    batch.instances.push_back({placed.toWorld, placed.material.color});
    batch.area.Include(area);
  }

  std::vector<Batch> Finish() && {
    // Solid things go from near to far, so that hidden pixels are never shaded.
    std::ranges::reverse(solid_);
    for (Batch& batch : solid_) std::ranges::reverse(batch.instances);
    // Ordered batches come last, to blend over the solids; Pass::hasSolids also relies on this
    // when it looks only at the front.
    std::ranges::move(ordered_, std::back_inserter(solid_));
    return std::move(solid_);
  }

 private:
  ClipArea AreaOf(const Picture::PlacedMesh& placed) const {
    return ClipArea::Around(placed.mesh->bounds, view_.toClip * placed.toWorld);
  }

  // The reference, like OrderedBatch's, holds only until another batch is added, so callers fill
  // it at once.
  Batch& SolidBatch(const DrawState& state) {
    const auto found = std::ranges::find(solid_, state, &Batch::state);
    return found != solid_.end() ? *found : solid_.emplace_back(Batch{state});
  }

  /// The earliest batch of that state after which nothing has been drawn in the area.
  Batch& OrderedBatch(const DrawState& state, const ClipArea& area) {
    const auto first = std::ranges::find(ordered_, state, &Batch::state);
    const int earliest = first - ordered_.begin();
    int chosen = std::ssize(ordered_);
    // Walks back from the newest batch, noting each of the same state, and stops at one that
    // overlaps, which the item may not be drawn before. With batches A, B and a new A, the item
    // joins the first A if it misses B, else it starts a third batch. An overlapping batch of its
    // own state will do, since the item is added behind its contents.
    for (int i = chosen - 1; i >= earliest; --i) {
      if (ordered_[i].state == state) chosen = i;
      if (i > earliest && coverage_[i].Overlaps(area)) break;
    }
    if (chosen == std::ssize(ordered_)) {
      ordered_.push_back({state});
      // Added together with the batch, so that one index serves both vectors.
      coverage_.emplace_back();
    }
    coverage_[chosen].Add(area);
    return ordered_[chosen];
  }

  const View& view_;
  std::vector<Batch> solid_;
  std::vector<Batch> ordered_;
  std::vector<Coverage> coverage_;  ///< Of each ordered batch.
};

}  // namespace

DrawState StateOf(const Picture::PlacedMesh& placed) {
  DrawState state{.mesh = placed.mesh,
                  .blends = placed.material.transparent || placed.material.color.a < 1,
                  .mirrored = glm::determinant(glm::mat3(placed.toWorld)) < 0,
                  .material = placed.material};
  // White for all, so that tint doesn't split batches; `blends` has already taken account of its
  // alpha.
  state.material.color = kWhite;
  return state;
}

std::vector<DrawState> SolidStates(const Picture::Layer& layer) {
  std::vector<DrawState> states;
  for (const auto& item : layer.items) {
    const auto* placed = std::get_if<Picture::PlacedMesh>(&item);
    if (!placed) continue;
    const DrawState state = StateOf(*placed);
    // Has to find the same states in the same order as Batcher::SolidBatch, as Picture::Difference
    // judges by them whether solids at one depth could change places.
    if (state.isSolid() && std::ranges::find(states, state) == states.end())
      states.push_back(state);
  }
  return states;
}

int Batch::triangleCount() const {
  // A quad has four vertices and two triangles, hence half; 3 instances of a mesh with 36 indices
  // make 36 triangles.
  return state.mesh ? instances.size() * state.mesh->indices.size() / 3 : vertices.size() / 2;
}

DrawList::DrawList(const Picture& picture)
    : windowSize(picture.windowSize), areas{{0, 0, windowSize.x, windowSize.y}} {
  for (const Picture::Layer& layer : picture.layers) {
    Batcher batcher(layer.view);
    for (const auto& item : layer.items) std::visit(batcher, item);
    // A layer without items still gets its pass, so passes match the picture's layers one to one.
    passes.push_back({layer.view, std::move(batcher).Finish()});
  }
}

}  // namespace game::inline engine
