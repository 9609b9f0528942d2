/*
 * Keeps a list of coloured segments between calls, to be cleared, filled line by line and then
 * drawn for a camera.
 */
#pragma once

#include "frontend/gl/detail/GlProgram.h"
#include "frontend/gl/detail/VertexStream.h"
#include "frontend/world/Camera3D.h"

#include <memory>
#include <string>
#include <vector>

namespace frontend {

/// World-space lines in flat colours, depth-tested against the scene, for collider and
/// navigation views.
class DebugLineRenderer {
public:
    static std::unique_ptr<DebugLineRenderer> create(std::string& error);

    void clear() { vertices_.clear(); }
    void add(engine::Vec3 a, engine::Vec3 b, engine::Color color);
    bool empty() const { return vertices_.empty(); }
    void draw(const Camera3D& camera);

private:
    // The constructor describes this layout to the stream by offsets, so a change of field type
    // must be matched there.
    struct Vertex {
        float position[3];
        uint8_t color[4];
    };
    explicit DebugLineRenderer(std::unique_ptr<GlProgram> program);

    // Must stay declared before viewProjection_, whose initialiser looks the uniform up through
    // it.
    std::unique_ptr<GlProgram> program_;
    GLint viewProjection_;
    VertexStream<Vertex> stream_;
    std::vector<Vertex> vertices_;
};

} // namespace frontend
