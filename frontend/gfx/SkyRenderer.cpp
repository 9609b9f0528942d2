/*
 * Paints the sky by running a fragment shader over one screen-covering triangle. create compiles
 * the shaders and hands the program to the constructor, which looks up the uniform locations. Each
 * draw turns the camera into a view ray per pixel and shades it by its height and its angle to the
 * sun.
 */
#include "frontend/gfx/SkyRenderer.h"

namespace frontend {

namespace {

// One triangle that covers the screen, its corners made from the vertex index.
constexpr const char* kVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Exponent 6 gives a wide glow at 0.35 strength and 300 a tight disc at 0.8, both halved at the
// zenith. A height of 0.5 already mixes in 0.66 of the zenith colour.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform vec3 uRight;   // screen right, scaled by the half-width of the view at distance 1
uniform vec3 uUp;      // the same for screen up
uniform vec3 uForward;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;
layout(location = 0) out vec4 outColor;
void main() {
    vec3 dir = normalize(uForward + uRight * vNdc.x + uUp * vNdc.y);
    float height = clamp(dir.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, pow(height, 0.6));
    float sun = max(dot(dir, uSunDirection), 0.0);
    sky += uSunColor * (pow(sun, 6.0) * 0.35 + pow(sun, 300.0) * 0.8) * (1.0 - height * 0.5);
    outColor = vec4(sky, 1.0);
}
)";

} // namespace

std::unique_ptr<SkyRenderer> SkyRenderer::create(std::string& error) {
    auto program = GlProgram::create("sky", kVertex, kFragment, error);
    if (!program)
        return nullptr;
    return std::unique_ptr<SkyRenderer>(new SkyRenderer(std::move(program)));
}

SkyRenderer::SkyRenderer(std::unique_ptr<GlProgram> program)
    : program_(std::move(program)), vao_(gl::genVertexArray()), right_(program_->uniform("uRight")),
      up_(program_->uniform("uUp")), forward_(program_->uniform("uForward")),
      zenith_(program_->uniform("uZenith")), horizon_(program_->uniform("uHorizon")),
      sunDirection_(program_->uniform("uSunDirection")), sunColor_(program_->uniform("uSunColor")) {
}

void SkyRenderer::draw(const Camera3D& camera, const SceneLighting& lighting) const {
    // For a perspective projection the view ray through a pixel is forward plus the screen
    // axes scaled by the tangents of the half angles, which the projection's diagonal holds.
    float tanX = 1.0f / camera.projection.at(0, 0);
    // A 90 degree vertical view at 16:9 holds 1 here and 0.5625 across, so tanY is 1 and tanX
    // about 1.78.
    float tanY = 1.0f / camera.projection.at(1, 1);
    // These states are not restored on return, so a later pass that needs depth or blending must
    // turn it on itself.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    program_->use();
    GlProgram::set(right_, camera.screenRight() * tanX);
    GlProgram::set(up_, camera.screenUp() * tanY);
    GlProgram::set(forward_, camera.forward());
    GlProgram::set(zenith_, lighting.skyZenith);
    GlProgram::set(horizon_, lighting.skyHorizon);
    // Negated because the shader wants the direction towards the sun.
    GlProgram::set(sunDirection_, -lighting.sunDirection.normalized());
    GlProgram::set(sunColor_, lighting.sunColor);
    glBindVertexArray(vao_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace frontend
