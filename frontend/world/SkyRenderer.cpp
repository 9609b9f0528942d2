/*
 * Builds a dome of unit directions once and draws it around the eye with the sky gradient and sun
 * glow worked out per vertex. create compiles the shaders and hands the program to the
 * constructor, which uploads the mesh; draw then only sets state and uniforms and issues one
 * indexed call. The fragment stage just passes on the interpolated colour, so the ring and segment
 * counts decide how smooth the gradient looks.
 */
#include "frontend/world/SkyRenderer.h"

#include <cmath>
#include <vector>

namespace frontend {

namespace {

constexpr int kSegments = 32;
// Elevations of the dome's rings in degrees, closer together near the horizon where the
// colour changes fastest. The ground hides all below a little under the horizon, and a dome
// reaching lower would only cost depth tests there.
constexpr float kRings[] = {-10, 0, 4, 9, 16, 26, 40, 60, 90};

// Directions below the horizon clamp to height 0 and take the horizon colour plus any glow. The
// power lifts the zenith's share early: at height 0.5 it is already about 0.66. Writing w into z
// makes the depth after the divide exactly 1, the far plane.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aDirection;
uniform mat4 uRotationProjection; // the camera's rotation and projection, no translation
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;
out vec3 vColor;
void main() {
    float height = clamp(aDirection.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, pow(height, 0.6));
    float sun = max(dot(aDirection, uSunDirection), 0.0);
    sky += uSunColor * (pow(sun, 6.0) * 0.35) * (1.0 - height * 0.5);
    vColor = sky;
    vec4 p = uRotationProjection * vec4(aDirection, 1.0);
    gl_Position = p.xyww; // on the far plane
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
layout(location = 0) out vec4 outColor;
void main() { outColor = vec4(vColor, 1.0); }
)";

} // namespace

std::unique_ptr<SkyRenderer> SkyRenderer::create(std::string& error) {
    auto program = GlProgram::create("sky", kVertex, kFragment, error);
    if (!program)
        return nullptr;
    return std::unique_ptr<SkyRenderer>(new SkyRenderer(std::move(program)));
}

// Members are initialised in declaration order, so program_ is already filled when the uniform
// locations are looked up through it.
SkyRenderer::SkyRenderer(std::unique_ptr<GlProgram> program)
    : program_(std::move(program)), vao_(gl::genVertexArray()), vertices_(gl::genBuffer()),
      indices_(gl::genBuffer()), rotationProjection_(program_->uniform("uRotationProjection")),
      zenith_(program_->uniform("uZenith")), horizon_(program_->uniform("uHorizon")),
      sunDirection_(program_->uniform("uSunDirection")), sunColor_(program_->uniform("uSunColor")) {
    constexpr int kRingCount = int(std::size(kRings));
    std::vector<float> directions;
    // Each ring repeats its first direction at the end, giving 33 vertices for 32 segments, so the
    // last quad needs no wrap-around index. Nine rings make 297 vertices, well within 16-bit
    // indices.
    for (float elevation : kRings)
        for (int s = 0; s <= kSegments; ++s) {
            float e = elevation * engine::kDeg2Rad, a = 2 * engine::kPi * float(s) / kSegments;
            directions.insert(directions.end(),
                              {std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)});
        }
    std::vector<uint16_t> indices;
    // Joins each ring to the next with two triangles per segment. For r = 0, s = 0 the corner is 0
    // and the one above it 33, giving triangles 0, 33, 34 and 0, 34, 1.
    for (int r = 0; r + 1 < kRingCount; ++r)
        for (int s = 0; s < kSegments; ++s) {
            auto i = uint16_t(r * (kSegments + 1) + s), up = uint16_t(i + kSegments + 1);
            indices.insert(indices.end(),
                           {i, up, uint16_t(up + 1), i, uint16_t(up + 1), uint16_t(i + 1)});
        }
    indexCount_ = GLsizei(indices.size());
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(directions.size() * sizeof(float)), directions.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while vao_ is bound; draw binds
    // the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

void SkyRenderer::draw(const Camera3D& camera, const SceneLighting& lighting) const {
    engine::Mat4 rotation = camera.view;
    // Without the translation the dome stays centred on the eye, so moving the camera never brings
    // the sky nearer.
    rotation.at(0, 3) = rotation.at(1, 3) = rotation.at(2, 3) = 0;
    glEnable(GL_DEPTH_TEST);
    // The dome lies at depth 1, the same as a depth buffer cleared to 1, and a strict less-than
    // test would reject it there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE); // seen from inside, whichever way the view mirrors
    glDisable(GL_BLEND);
    program_->use();
    GlProgram::set(rotationProjection_, camera.projection * rotation);
    GlProgram::set(zenith_, lighting.skyZenith);
    GlProgram::set(horizon_, lighting.skyHorizon);
    // The lighting holds the direction the light travels, while the shader wants the one towards
    // the sun.
    GlProgram::set(sunDirection_, -lighting.sunDirection.normalized());
    GlProgram::set(sunColor_, lighting.sunColor);
    glBindVertexArray(vao_.get());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
}

} // namespace frontend
