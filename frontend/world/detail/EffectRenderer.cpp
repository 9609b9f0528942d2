/*
 * Turns blob shadows and particles into quads of six vertices each, kept in two lists that share
 * one vertex layout, shader and blend mode. Callers clear the lists, add to them, then draw
 * shadows and particles separately. What sets the two apart travels in each vertex as hardness,
 * additive and fog behaviour, so nothing has to be switched within a list.
 */
#include "frontend/world/detail/EffectRenderer.h"

#include "frontend/gl/ColorBytes.h"

#include <cstddef>

namespace frontend {

namespace {

constexpr float kShadowLift = 0.02f; // metres above the ground point, against z-fighting
constexpr float kShadowHardness = 0.4f;
constexpr float kParticleHardness = 0.35f;

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aLook;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
flat out vec3 vLook;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vLook = aLook;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
in vec2 vCorner;
in vec4 vColor;
flat in vec3 vLook; // hardness, additive, fade in fog
layout(location = 0) out vec4 outColor;
)";

// Alpha falls from full at the hardness radius to zero at radius 1, so the quad's corners, at
// about 1.41, vanish and a disc remains. With hardness 0.4, radius 0.7 gives half alpha. An
// additive vertex writes alpha 0, which keeps the whole background and adds the colour to it.
constexpr const char* kFragmentMain = R"(
void main() {
    float a = vColor.a * (1.0 - smoothstep(vLook.x, 1.0, length(vCorner)));
    float f = fogAmount();
    bool fade = vLook.z > 0.5;
    vec3 rgb = fade ? vColor.rgb : mix(vColor.rgb, uFogColor, f);
    vec4 c = vec4(rgb * a, a * (1.0 - vLook.y));
    outColor = fade ? c * (1.0 - f) : c;
}
)";

} // namespace

std::unique_ptr<EffectRenderer> EffectRenderer::create(std::string& error) {
    auto programs = FogUniforms::build("effects", kVertex, kFragmentHead, kFragmentMain, error);
    // A failed build returns every slot empty, so testing the first one covers both variants.
    if (!programs[0])
        return nullptr;
    return std::unique_ptr<EffectRenderer>(new EffectRenderer(std::move(programs)));
}

EffectRenderer::EffectRenderer(FogUniforms::Programs programs)
    : stream_({{0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
               {1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, corner)},
               {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
               {3, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, hardness)}}) {
    // Programs keep the index of their fog variant, which draw uses to pick one.
    for (size_t v = 0; v < shaders_.size(); ++v) {
        Shader& s = shaders_[v];
        s.program = std::move(programs[v]);
        s.fog.locate(*s.program);
        s.viewProjection = s.program->uniform("uViewProjection");
    }
}

void EffectRenderer::clear() {
    shadows_.clear();
    particles_.clear();
}

// Corners must come in order around the quad, matching kCorners, or the falloff would not fit the
// shape. The two triangles share the diagonal from corner 0 to corner 2.
void EffectRenderer::addQuad(std::vector<Vertex>& out, const engine::Vec3 c[4], const Look& look) {
    static constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    auto rgba = colorBytes(look.color);
    for (int i : kOrder)
        out.push_back({{c[i].x, c[i].y, c[i].z},
                       {kCorners[i][0], kCorners[i][1]},
                       {rgba[0], rgba[1], rgba[2], rgba[3]},
                       look.hardness,
                       look.additive,
                       look.fadeInFog});
}

void EffectRenderer::addShadow(engine::Vec3 p, float radius, float darkness) {
    if (radius <= 0 || darkness <= 0)
        return;
    p.y += kShadowLift;
    const engine::Vec3 corners[4] = {{p.x - radius, p.y, p.z - radius},
                                     {p.x + radius, p.y, p.z - radius},
                                     {p.x + radius, p.y, p.z + radius},
                                     {p.x - radius, p.y, p.z + radius}};
    // Black that fades in fog: a distant shadow thins to nothing rather than turning into a disc
    // of fog colour.
    addQuad(shadows_, corners, {{0, 0, 0, darkness}, kShadowHardness, 0, 1});
}

void EffectRenderer::addParticles(const ParticleSystem& system, const Camera3D& camera) {
    // All quads of a system share the camera's axes and so lie parallel to the screen. Size is the
    // full width: a size of 2 reaches 1 to each side of the position.
    engine::Vec3 right = camera.screenRight(), up = camera.screenUp();
    for (const auto& p : system.particles()) {
        float h = p.size() * 0.5f;
        engine::Vec3 r = right * h, u = up * h;
        const engine::Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                         p.position - r + u};
        // Additive particles also fade in fog, since mixing in the fog colour would make them add
        // fog light to the scene.
        float additive = p.additive ? 1.0f : 0.0f;
        addQuad(particles_, corners, {p.color(), kParticleHardness, additive, additive});
    }
}

void EffectRenderer::drawShadows(const Camera3D& camera, const SceneLighting& lighting) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the shadows towards the viewer in the depth test, on top of
    // kShadowLift. The offset is switched off again so that it does not shift later draws.
    glPolygonOffset(-1.0f, -4.0f);
    draw(shadows_, camera, lighting);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void EffectRenderer::drawParticles(const Camera3D& camera, const SceneLighting& lighting) {
    draw(particles_, camera, lighting);
}

void EffectRenderer::draw(const std::vector<Vertex>& vertices, const Camera3D& camera,
                          const SceneLighting& lighting) {
    glEnable(GL_DEPTH_TEST);
    // Quads are tested against the scene but write no depth, so overlapping soft edges do not cut
    // each other out. They blend in the order they were added.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Shader& s = shaders_[size_t(FogUniforms::variant(lighting.fogMode))];
    s.program->use();
    GlProgram::set(s.viewProjection, camera.viewProjection());
    s.fog.apply(lighting);
    stream_.draw(vertices, GL_TRIANGLES);
}

} // namespace frontend
