#include "frontend/world/detail/SkyRenderer.h"

#include <cmath>
#include <vector>

namespace frontend {

namespace {

constexpr GLint kSkyUnit = 0;
// The faces lie side by side in one texture, three across and two down, each with a border of
// a texel all round holding the sky just beyond its edge, so filtering never reads a
// neighbouring face.
constexpr int kAtlasColumns = 3, kAtlasRows = 2;
constexpr int kCell = SkyRenderer::kFaceSize + 2;
constexpr int kAtlasWidth = kAtlasColumns * kCell, kAtlasHeight = kAtlasRows * kCell;

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aTexel;
uniform mat4 uRotationProjection; // the camera's rotation and projection, no translation
out vec2 vTexel;
void main() {
    vTexel = aTexel;
    vec4 p = uRotationProjection * vec4(aDirection, 1.0);
    gl_Position = p.xyww; // on the far plane
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 vTexel;
uniform sampler2D uSky;
layout(location = 0) out vec4 outColor;
void main() {
    outColor = vec4(texture(uSky, vTexel).rgb, 1.0);
}
)";

// One face of the cube with its border: a quad over the whole cell, made from the vertex index,
// with the direction each corner looks along.
constexpr const char* kBakeVertex = R"(#version 300 es
uniform mat3 uFace;   // the face's right, up and forward as the target's x, y and 1
uniform float uReach; // the cell's half width over the face's
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
    vDirection = uFace * vec3(corner * uReach, 1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The gradient, a broad glow and a disc for the sun (or the moon: the scene's light, whatever
// its colour), and a thin layer of clouds lit from the light's side. Clouds thin out towards
// the horizon so the sky meets the fogged ground in one colour.
constexpr const char* kBakeFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;
uniform float uCloudCover;
layout(location = 0) out vec4 outColor;
float hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float valueNoise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x),
               mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0)), u.x), u.y);
}
void main() {
    vec3 d = normalize(vDirection);
    float height = clamp(d.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, pow(height, 0.6));
    float toSun = max(dot(d, uSunDirection), 0.0);
    sky += uSunColor * (pow(toSun, 6.0) * 0.35 + pow(toSun, 64.0) * 0.5) * (1.0 - height * 0.5);
    if (uCloudCover > 0.0 && d.y > 0.0) {
        vec2 p = d.xz / (d.y + 0.12) * 1.6 + uSunDirection.xz * 7.0;
        float n = valueNoise(p) * 0.55 + valueNoise(p * 2.3) * 0.3 + valueNoise(p * 5.1) * 0.15;
        float cloud = smoothstep(1.0 - uCloudCover, 1.15 - uCloudCover * 0.5, n);
        cloud *= smoothstep(0.0, 0.25, d.y);
        vec3 lit = mix(uHorizon * 1.15, uSunColor, 0.25 + 0.5 * pow(toSun, 3.0));
        sky = mix(sky, lit, cloud * 0.8);
    }
    float disc = smoothstep(0.9990, 0.9994, toSun);
    sky = mix(sky, mix(uSunColor, vec3(1.0), 0.55), disc);
    outColor = vec4(sky, 1.0);
}
)";

// Per face, by columns: the direction's change along the face's x, along its y, and the
// direction at its centre (+x, -x, +y, -y, +z, -z).
constexpr float kFaces[6][9] = {{0, 0, -1, 0, -1, 0, 1, 0, 0}, {0, 0, 1, 0, -1, 0, -1, 0, 0},
                                {1, 0, 0, 0, 0, 1, 0, 1, 0},   {1, 0, 0, 0, 0, -1, 0, -1, 0},
                                {1, 0, 0, 0, -1, 0, 0, 0, 1},  {-1, 0, 0, 0, -1, 0, 0, 0, -1}};

/// The corner of a cell's face, in the face's -1..1, as a coordinate across the whole atlas.
float atlasCoordinate(int cell, float corner, int atlasTexels) {
    const float half = SkyRenderer::kFaceSize / 2.0f;
    return (float(cell * kCell) + float(kCell) / 2 + corner * half) / float(atlasTexels);
}

} // namespace

std::unique_ptr<SkyRenderer> SkyRenderer::create(std::string& error) {
    auto program = GlProgram::create("sky", kVertex, kFragment, error);
    auto bake =
        program ? GlProgram::create("sky bake", kBakeVertex, kBakeFragment, error) : nullptr;
    if (!bake)
        return nullptr;
    return std::unique_ptr<SkyRenderer>(new SkyRenderer(std::move(program), std::move(bake)));
}

SkyRenderer::SkyRenderer(std::unique_ptr<GlProgram> program, std::unique_ptr<GlProgram> bake)
    : program_(std::move(program)), bake_(std::move(bake)), vao_(gl::genVertexArray()),
      vertices_(gl::genBuffer()), indices_(gl::genBuffer()),
      rotationProjection_(program_->uniform("uRotationProjection")), face_(bake_->uniform("uFace")),
      zenith_(bake_->uniform("uZenith")), horizon_(bake_->uniform("uHorizon")),
      sunDirection_(bake_->uniform("uSunDirection")), sunColor_(bake_->uniform("uSunColor")),
      cloudCover_(bake_->uniform("uCloudCover")), reach_(bake_->uniform("uReach")),
      faces_(gl::genTexture()), target_(gl::genFramebuffer()) {
    makeCube();
    makeFaces();
}

void SkyRenderer::makeCube() {
    std::vector<float> vertices; // direction, then the texel in the atlas
    std::vector<uint16_t> indices;
    for (int face = 0; face < 6; ++face) {
        const float* f = kFaces[face];
        const float centreHeight = f[7];
        if (centreHeight < 0)
            continue; // straight down: the ground's, or the clear colour's (see the header)
        // The side faces' y runs downwards: they end a little below the horizon.
        const float bottom = centreHeight > 0 ? 1.0f : kBelowHorizon;
        const int column = face % kAtlasColumns, row = face / kAtlasColumns;
        auto first = uint16_t(vertices.size() / 5);
        for (float y : {-1.0f, bottom})
            for (float x : {-1.0f, 1.0f})
                vertices.insert(vertices.end(),
                                {f[0] * x + f[3] * y + f[6], f[1] * x + f[4] * y + f[7],
                                 f[2] * x + f[5] * y + f[8],
                                 atlasCoordinate(column, x, kAtlasWidth),
                                 atlasCoordinate(row, y, kAtlasHeight)});
        indices.insert(indices.end(), {first, uint16_t(first + 1), uint16_t(first + 3), first,
                                       uint16_t(first + 3), uint16_t(first + 2)});
    }
    indexCount_ = GLsizei(indices.size());
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = 5 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

void SkyRenderer::makeFaces() {
    glBindTexture(GL_TEXTURE_2D, faces_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasWidth, kAtlasHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    program_->use();
    GlProgram::set(program_->uniform("uSky"), kSkyUnit);
}

SkyRenderer::Look SkyRenderer::lookOf(const SceneLighting& lighting) {
    return {lighting.skyZenith, lighting.skyHorizon, lighting.sunColor,
            -lighting.sunDirection.normalized(), lighting.cloudCover};
}

void SkyRenderer::bake(const Look& look) {
    // Drawn into the cube in the middle of a frame: whatever target and viewport the frame
    // uses come back after.
    GLint frame = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, faces_.get(), 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    bake_->use();
    GlProgram::set(zenith_, look.zenith);
    GlProgram::set(horizon_, look.horizon);
    GlProgram::set(sunDirection_, look.sunDirection);
    GlProgram::set(sunColor_, look.sunColor);
    GlProgram::set(cloudCover_, look.cloudCover);
    glUniform1f(reach_, float(kCell) / kFaceSize);
    for (int face = 0; face < 6; ++face) {
        glViewport(face % kAtlasColumns * kCell, face / kAtlasColumns * kCell, kCell, kCell);
        glUniformMatrix3fv(face_, 1, GL_FALSE, kFaces[face]);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(frame));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    baked_ = look;
}

void SkyRenderer::draw(const Camera3D& camera, const SceneLighting& lighting) {
    Look look = lookOf(lighting);
    glBindVertexArray(vao_.get());
    if (baked_ != look)
        bake(look);
    engine::Mat4 rotation = camera.view;
    rotation.at(0, 3) = rotation.at(1, 3) = rotation.at(2, 3) = 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE); // seen from inside, whichever way the view mirrors
    glDisable(GL_BLEND);
    program_->use();
    GlProgram::set(rotationProjection_, camera.projection * rotation);
    glActiveTexture(GL_TEXTURE0 + kSkyUnit);
    glBindTexture(GL_TEXTURE_2D, faces_.get());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
}

} // namespace frontend
