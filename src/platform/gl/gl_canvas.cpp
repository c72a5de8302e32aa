/*
 * Brackets the drawing of a frame: Begin picks the framebuffer and sizes it, and End copies the
 * result towards the window. Samples go from samples_ to frame_ and on to framebuffer 0; a frame
 * without them skips the first step, or both if it is drawn on the window. Keeps has to be asked
 * before Begin, which overwrites the size and mode it compares.
 */
#include "platform/gl/gl_canvas.h"

namespace game::platform {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3 device has as many.

void Copy(GLuint from, GLuint to, const Rect& area) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  const int left = area.x;
  const int bottom = area.y;
  const int right = area.right();
  const int top = area.top();
  // Both rectangles are the same, as OpenGL ES requires when samples are resolved.
  glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace

bool GlCanvas::Keeps(glm::ivec2 size, bool multisampled) const {
  return isKept_ && size_ == size && isMultisampled_ == multisampled;
}

void GlCanvas::Begin(glm::ivec2 size, bool multisampled) {
  size_ = size;
  isMultisampled_ = multisampled;
  isKept_ = false;  // Until the frame is finished.
  // If the window keeps its pixels, this frame only receives resolved colors and needs no depth.
  if (!drawsOnWindow() && frame_.size != size) frame_.Resize(size, 0, !windowKeepsPixels_);
  if (multisampled && samples_.size != size) samples_.Resize(size, kSamples, true);
  const Buffers& target = multisampled ? samples_ : frame_;
  glBindFramebuffer(GL_FRAMEBUFFER, drawsOnWindow() ? 0 : target.framebuffer.id());
}

void GlCanvas::End(const std::vector<Rect>& areas) {
  // Blits obey the scissor, so the last clip of the drawing would cut them short.
  glDisable(GL_SCISSOR_TEST);
  if (isMultisampled_) {
    for (const Rect& area : areas) Copy(samples_.framebuffer.id(), frame_.framebuffer.id(), area);
  }
  if (!drawsOnWindow()) {
    const std::vector<Rect> window{{0, 0, float(size_.x), float(size_.y)}};
    for (const Rect& area : windowKeepsPixels_ ? areas : window) {
      Copy(frame_.framebuffer.id(), 0, area);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  isKept_ = true;
}

void GlCanvas::BindForReading() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, windowKeepsPixels_ ? 0 : frame_.framebuffer.id());
}

void GlCanvas::Buffers::Resize(glm::ivec2 newSize, int samples, bool hasDepth) {
  size = newSize;
  const auto attach = [&](const GlRenderbuffer& buffer, GLenum place, GLenum format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    // With 0 samples this makes ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.id());
  };
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
  if (hasDepth) attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

}  // namespace game::platform
