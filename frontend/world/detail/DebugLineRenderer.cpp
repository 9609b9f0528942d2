/*
 * Collects line segments as pairs of coloured vertices and draws them all in one call. add appends
 * to the list and draw leaves it filled, so clear must come before a new set or the earlier lines
 * show again.
 */
#include "frontend/world/detail/DebugLineRenderer.h"

#include "frontend/gl/ColorBytes.h"

#include <cstddef>

namespace frontend {

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Colour is multiplied by alpha here because draw blends with a source factor of one: red at alpha
// 0.5 leaves as (0.5, 0, 0, 0.5).
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
layout(location = 0) out vec4 outColor;
void main() { outColor = vec4(vColor.rgb * vColor.a, vColor.a); }
)";

} // namespace

std::unique_ptr<DebugLineRenderer> DebugLineRenderer::create(std::string& error) {
    auto program = GlProgram::create("debug lines", kVertex, kFragment, error);
    if (!program)
        return nullptr;
    return std::unique_ptr<DebugLineRenderer>(new DebugLineRenderer(std::move(program)));
}

DebugLineRenderer::DebugLineRenderer(std::unique_ptr<GlProgram> program)
    : program_(std::move(program)), viewProjection_(program_->uniform("uViewProjection")),
      stream_({{0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
               {1, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)}}) {}

void DebugLineRenderer::add(engine::Vec3 a, engine::Vec3 b, engine::Color c) {
    auto rgba = colorBytes(c);
    for (engine::Vec3 p : {a, b})
        vertices_.push_back({{p.x, p.y, p.z}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
}

void DebugLineRenderer::draw(const Camera3D& camera) {
    glEnable(GL_DEPTH_TEST);
    // Nearer surfaces hide the lines, but the lines leave no depth of their own and so cannot hide
    // anything drawn later.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->use();
    GlProgram::set(viewProjection_, camera.viewProjection());
    stream_.draw(vertices_, GL_LINES);
}

} // namespace frontend
