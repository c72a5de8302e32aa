/*
 * Draws a frame into four-sample renderbuffers and brings it to the default framebuffer in two
 * blits, by way of a single-sample buffer of the same format. Storage is made again only when
 * Begin is given another size than the last.
 */
#include "platform/gl/gl_multisampler.h"

namespace game::platform {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3 device has as many.

}  // namespace

void GlMultisampler::Begin(glm::ivec2 size) {
  if (size != size_) Resize(size);
  glBindFramebuffer(GL_FRAMEBUFFER, samples_.id());
}

void GlMultisampler::End() {
  const auto copy = [this](GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  };
  // Blits obey the scissor test, so a rectangle left set by the drawing would cut the copy short.
  glDisable(GL_SCISSOR_TEST);
  copy(samples_.id(), resolved_.id());
  copy(resolved_.id(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlMultisampler::Resize(glm::ivec2 size) {
  size_ = size;
  const auto attach = [size](const GlRenderbuffer& buffer, GLenum place, GLenum format,
                             int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.id());
  };
  glBindFramebuffer(GL_FRAMEBUFFER, samples_.id());
  attach(sampleColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
  attach(sampleDepth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_.id());
  // Zero samples makes ordinary single-sample storage, which is what turns the first blit into a
  // resolve.
  attach(resolvedColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

}  // namespace game::platform
