#pragma once

#include "frontend/gfx/GlHandle.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace frontend {

/// One input of a vertex shader, read from a member `offset` bytes into each vertex.
struct VertexAttribute {
    GLuint location;
    GLint size;
    GLenum type;
    GLboolean normalised;
    size_t offset;
};

/// Points the bound vertex array's inputs at `stride`-byte vertices of the bound array buffer,
/// the first one `base` bytes in.
void pointAttributes(std::initializer_list<VertexAttribute> attributes, size_t stride,
                     size_t base = 0);
/// The same, turning the inputs on first.
void enableAttributes(std::initializer_list<VertexAttribute> attributes, size_t stride);

/// A vertex array over one buffer that is filled afresh before every draw, for geometry rebuilt
/// each frame.
template <class Vertex>
class VertexStream {
public:
    explicit VertexStream(std::initializer_list<VertexAttribute> attributes)
        : vao_(gl::genVertexArray()), buffer_(gl::genBuffer()) {
        glBindVertexArray(vao_.get());
        glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
        enableAttributes(attributes, sizeof(Vertex));
        glBindVertexArray(0);
    }

    /// Uploads `vertices` and draws them as `mode` with the program in use.
    void draw(const std::vector<Vertex>& vertices, GLenum mode) const {
        glBindVertexArray(vao_.get());
        glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(mode, 0, GLsizei(vertices.size()));
        glBindVertexArray(0);
    }

private:
    GlVertexArray vao_;
    GlBuffer buffer_;
};

} // namespace frontend
