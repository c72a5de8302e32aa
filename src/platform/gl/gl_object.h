// Ownership of OpenGL's numbered objects.
#pragma once

#include <GLES3/gl3.h>

namespace game::platform {

// The constructor makes one name and the destructor deletes it, so the context has to be current
// for both. Copying is ruled out because two owners would delete the same name.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &id_); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Delete(1, &id_); }

  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace game::platform
