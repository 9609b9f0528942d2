#pragma once

#include "frontend/gl/detail/VertexStream.h"
#include "frontend/world/Camera3D.h"
#include "frontend/world/ParticleSystem.h"
#include "frontend/world/detail/FogUniforms.h"

#include <memory>
#include <string>
#include <vector>

namespace frontend {

/// Soft round quads blended over the opaque scene: blob shadows lying on the ground and
/// particles facing the camera. Colours are premultiplied so that light-like (additive) and
/// covering particles share one draw call.
class EffectRenderer {
public:
    static std::unique_ptr<EffectRenderer> create(std::string& error);

    void clear();
    /// A dark disc on the ground under an object; `darkness` is the alpha at its centre.
    void addShadow(engine::Vec3 groundPoint, float radius, float darkness);
    void addParticles(const ParticleSystem& system, const Camera3D& camera);

    bool hasShadows() const { return !shadows_.empty(); }
    bool hasParticles() const { return !particles_.empty(); }
    void drawShadows(const Camera3D& camera, const SceneLighting& lighting);
    void drawParticles(const Camera3D& camera, const SceneLighting& lighting);

private:
    struct Vertex {
        float position[3];
        float corner[2]; // -1..1 across the quad, for the round falloff
        uint8_t color[4];
        float hardness; // radius (0..1) where the falloff starts
        float additive;
        float fadeInFog; // 1: fog thins the effect out instead of tinting it
    };
    struct Look {
        engine::Color color;
        float hardness, additive, fadeInFog;
    };

    struct Shader {
        std::unique_ptr<GlProgram> program;
        FogUniforms fog;
        GLint viewProjection;
    };

    explicit EffectRenderer(FogUniforms::Programs programs);
    static void addQuad(std::vector<Vertex>& out, const engine::Vec3 corners[4], const Look& look);
    void draw(const std::vector<Vertex>& vertices, const Camera3D& camera,
              const SceneLighting& lighting);

    std::array<Shader, FogUniforms::kVariants> shaders_; // by FogUniforms::Variant
    VertexStream<Vertex> stream_;
    std::vector<Vertex> shadows_, particles_;
};

} // namespace frontend
