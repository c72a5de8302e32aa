#include "engine/render/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/type/glyph_atlas.h"
#include "engine/scene/time.h"
#include "engine/system/screen.h"

namespace game::inline engine {
namespace {

constexpr Color kShadowColor = kBlack.WithAlpha(0.35f);
constexpr Color kOutlineColor{0.13f, 0.19f, 0.17f};

constexpr float kSmallestVisiblePixels = 1;
/// Still text is rasterised at its own size, to this fraction of a pixel.
constexpr float kSizeStepPixels = 0.25f;
/// Text that grows or shrinks takes the next of a few sizes, so that it does not flood the atlas.
constexpr float kSizesPerDoubling = 2;
constexpr float kSmallestRasterPixels = 8;
/// Below this size, whole pixels would space the letters unevenly.
constexpr float kFineSpacingBelowPixels = 40;
constexpr float kFineStepsPerPixel = 3;

float RoundTo(float value, float step) { return std::round(value / step) * step; }

/// Draws the glyphs of one text. Upright text of a steady size is laid on the screen's own pixels.
class GlyphPainter {
 public:
  GlyphPainter(Brush& brush, const Object& object, float emSize, float emPixels, bool steady)
      : brush_(brush), toWorld_(object.matrix()) {
    const auto onScreen = [&](Vec3 local) {
      return Vec2(brush.camera().WorldToScreen(object.ToWorld(local)));
    };
    origin_ = onScreen({});
    constexpr float kTolerancePixels = 0.05f;
    const auto spans = [&](Vec3 axis) {
      return glm::distance(onScreen(axis * emSize) - origin_, Vec2(axis) * emPixels) <
             kTolerancePixels;
    };
    snaps_ = steady && emPixels <= GlyphAtlas::kLargestSize && spans(kRight) && spans(kUp);
    if (snaps_) {
      rasterSize_ = RoundTo(emPixels, kSizeStepPixels);
      unitsPerTexel_ = emSize / emPixels;
    } else {
      const float rung = std::ceil(std::log2(emPixels) * kSizesPerDoubling) / kSizesPerDoubling;
      rasterSize_ = std::clamp(std::exp2(rung), kSmallestRasterPixels, GlyphAtlas::kLargestSize);
      unitsPerTexel_ = emSize / rasterSize_;
    }
  }

  /// `offset` and `outline` are in ems.
  void Paint(const TextLayout::Glyph& glyph, Vec2 offset, float outline, Color color) const {
    GlyphStyle style{rasterSize_, RoundTo(outline * rasterSize_, kSizeStepPixels)};
    Vec2 pen = glyph.pen / unitsPerTexel_;
    offset *= rasterSize_;
    if (snaps_) {
      const float steps = rasterSize_ < kFineSpacingBelowPixels ? kFineStepsPerPixel : 1;
      const float stepsFromLeft = std::round((origin_.x + pen.x) * steps);
      const Vec2 pixel(std::floor(stepsFromLeft / steps), std::round(origin_.y + pen.y));
      style.shift = (stepsFromLeft - pixel.x * steps) / steps;
      pen = pixel - origin_;
      offset = glm::round(offset);
    }
    const auto [texture, uv, area] = GlyphAtlas::Shared().Picture(*glyph.font, glyph.index, style);
    if (!texture) return;
    const auto corner = [&](float x, float y) {
      return Vec3(toWorld_ * Vec4((pen + offset + Vec2(x, y)) * unitsPerTexel_, 0, 1));
    };
    brush_.Add({{corner(area.x, area.y), corner(area.right(), area.y),
                 corner(area.right(), area.top()), corner(area.x, area.top())},
                texture,
                uv,
                color});
  }

 private:
  Brush& brush_;
  const Mat4& toWorld_;
  Vec2 origin_;  ///< A screen point.
  bool snaps_;
  float rasterSize_;
  float unitsPerTexel_;
};

}  // namespace

const TextLayout& Text::layout() const {
  const TextFormat format{font, size, pivot, box, lineHeight, wraps, marks};
  if (text != laidOutText_ || format != laidOutFormat_) {
    layout_ = font ? LayOut(text, format) : TextLayout();
    laidOutText_ = text;
    laidOutFormat_ = format;
    ++layoutRevision_;
  }
  return layout_;
}

Bounds Text::localBounds() const {
  const Rect& block = layout().block;
  const Vec2 trim = (glm::abs(shadow) + outline) * layout_.size;
  return {Vec3(block.center(), 0), Vec3(block.size() + trim * 2.0f, 0)};
}

bool Text::IsChangingSize(float pixels) {
  // Only the first camera of a frame is compared, since another may see it at another size.
  if (drawnFrame_ != Time::frameCount()) {
    constexpr float kTolerancePixels = 0.001f;
    changingSize_ = drawnPixels_ > 0 && drawnFrame_ == Time::frameCount() - 1 &&
                    std::abs(pixels - drawnPixels_) > kTolerancePixels;
    drawnPixels_ = pixels;
    drawnFrame_ = Time::frameCount();
  }
  return changingSize_;
}

void Text::Draw(Brush& brush) {
  const Color tint = material_->color;
  const float opacity = color.a * tint.a;
  if (opacity <= 0 || layout().glyphs.empty()) return;

  const Vec3 scale = glm::abs(object().worldScale());
  const float pixels =
      layout_.size * std::max(scale.x, scale.y) * brush.PixelsPerUnitAt(object().position());
  const bool steady = !IsChangingSize(pixels);
  if (!(pixels >= kSmallestVisiblePixels)) return;
  const GlyphPainter painter(brush, object(), layout_.size, pixels, steady);

  // What lies behind the letters shows through them as they fade, so it fades faster.
  const auto paintBehind = [&](Vec2 offset, Color shade) {
    shade.a *= opacity * opacity;
    for (const auto& glyph : layout_.glyphs) painter.Paint(glyph, offset, outline, shade);
  };
  if (shadow != Vec2(0)) paintBehind(shadow, kShadowColor);
  if (outline > 0) paintBehind({}, kOutlineColor);
  for (const auto& glyph : layout_.glyphs) {
    painter.Paint(glyph, {}, 0,
                  (glyph.color ? *glyph.color * kWhite.WithAlpha(color.a) : color) * tint);
  }
}

bool Text::NoteLook() {
  layout();
  return Note(noted_, {layoutRevision_, color, material_->color, shadow, outline}) || changingSize_;
}

// A picture kept for this frame counts as this text drawn again, at the same size. Were the
// picture recorded after all, the size would be found unchanged just the same.
void Text::LooksTheSame() {
  if (drawnFrame_ == Time::frameCount() - 1) drawnFrame_ = Time::frameCount();
}

void Text::Describe(Schema<Text>& schema) {
  schema.Base<Renderer>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("size", &Text::size)
      .Field("color", &Text::color)
      .Field("pivot", &Text::pivot)
      .Field("box", &Text::box)
      .Field("wraps", &Text::wraps)
      .Field("lineHeight", &Text::lineHeight)
      .Field("marks", &Text::marks)
      .Field("shadow", &Text::shadow)
      .Field("outline", &Text::outline);
}

BitmapText::BitmapText() {
  font = Font::Load("display");
  shadow = {0, -0.06f};
}

RichText::RichText() {
  font = Font::Load("display");
  marks = true;
  outline = 0.07f;
}

ScreenText::ScreenText() { size = 20; }

void ScreenText::OnLateFrame() {
  const Camera* camera = Camera::Showing(object());
  if (!camera) return;
  const float distance = camera->nearClip + 1;
  const Vec2 point = screenPoint * Screen::size();
  const Vec3 place = camera->ScreenToWorld(point, distance);
  const Vec3 top = camera->ScreenToWorld(point + Vec2(0, Screen::height()), distance);
  object().SetPosition(place);
  object().SetRotation(camera->object().rotation());
  object().SetLocalScale(Vec3(glm::distance(place, top) / Screen::size().y));
}

void ScreenText::Describe(Schema<ScreenText>& schema) {
  schema.Base<Text>().Field("screenPoint", &ScreenText::screenPoint);
}

}  // namespace game::inline engine
