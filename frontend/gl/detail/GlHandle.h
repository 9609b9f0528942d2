#pragma once

#include "frontend/gl/GlContext.h"

#include <epoxy/gl.h>
#include <utility>

namespace frontend {

/// Owns one GL object name and deletes it with `Delete` when it goes. The GL context must still
/// be current then, so renderers holding these die before their window. A name made in a context
/// that has since been lost is only forgotten: the same number may name a new object by now.
template <void (*Delete)(GLuint)>
class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id), generation_(gl::contextGeneration()) {}
    ~GlHandle() { reset(); }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    GlHandle(GlHandle&& o) noexcept : id_(std::exchange(o.id_, 0)), generation_(o.generation_) {}
    GlHandle& operator=(GlHandle&& o) noexcept {
        if (this != &o) {
            reset();
            id_ = std::exchange(o.id_, 0);
            generation_ = o.generation_;
        }
        return *this;
    }

    GLuint get() const { return id_; }
    void reset() {
        if (id_ && generation_ == gl::contextGeneration())
            Delete(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
    unsigned generation_ = 0;
};

namespace gl {
inline void deleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void deleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void deleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void deleteProgram(GLuint id) {
    glDeleteProgram(id);
}
inline void deleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
inline void deleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}

inline GLuint genBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}
inline GLuint genTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}
inline GLuint genVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return id;
}
inline GLuint genFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return id;
}
inline GLuint genRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return id;
}
} // namespace gl

using GlBuffer = GlHandle<gl::deleteBuffer>;
using GlTexture = GlHandle<gl::deleteTexture>;
using GlVertexArray = GlHandle<gl::deleteVertexArray>;
using GlProgramHandle = GlHandle<gl::deleteProgram>;
using GlFramebuffer = GlHandle<gl::deleteFramebuffer>;
using GlRenderbuffer = GlHandle<gl::deleteRenderbuffer>;

} // namespace frontend
