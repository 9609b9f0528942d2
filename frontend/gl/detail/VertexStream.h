#pragma once

#include "frontend/gl/detail/GlHandle.h"

#include <cstddef>
#include <initializer_list>
#include <utility>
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
void pointAttributes(const std::vector<VertexAttribute>& attributes, size_t stride,
                     size_t base = 0);
/// The same, turning the inputs on first.
void enableAttributes(std::initializer_list<VertexAttribute> attributes, size_t stride);

/// A vertex array over buffers that are filled afresh before every draw, for geometry rebuilt
/// each frame. Filling a buffer that draws still queued in the software rasteriser read makes
/// it finish them first, so each draw takes the next buffer of a ring.
template <class Vertex>
class VertexStream {
public:
    explicit VertexStream(std::vector<VertexAttribute> attributes)
        : vao_(gl::genVertexArray()), attributes_(std::move(attributes)) {
        for (int i = 0; i < kBuffers; ++i)
            buffers_.emplace_back(gl::genBuffer());
        glBindVertexArray(vao_.get());
        for (const VertexAttribute& a : attributes_)
            glEnableVertexAttribArray(a.location);
        glBindVertexArray(0);
    }

    /// Uploads `vertices` and draws them as `mode` with the program in use.
    void draw(const std::vector<Vertex>& vertices, GLenum mode) {
        glBindVertexArray(vao_.get());
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[next_].get());
        next_ = (next_ + 1) % buffers_.size();
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        pointAttributes(attributes_, sizeof(Vertex));
        glDrawArrays(mode, 0, GLsizei(vertices.size()));
        glBindVertexArray(0);
    }

private:
    static constexpr int kBuffers = 4; // a few frames of draws
    GlVertexArray vao_;
    std::vector<VertexAttribute> attributes_;
    std::vector<GlBuffer> buffers_;
    size_t next_ = 0;
};

} // namespace frontend
