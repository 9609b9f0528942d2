#pragma once

#include "frontend/gl/MeshCache.h"
#include "frontend/world/Camera3D.h"
#include "frontend/world/DebugLineRenderer.h"
#include "frontend/world/EffectRenderer.h"
#include "frontend/world/FogUniforms.h"
#include "frontend/world/Frustum.h"
#include "frontend/world/GroundNoise.h"
#include "frontend/world/SkyRenderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace frontend {

/// The 3D pass. Between `begin` and `end` a scene walker hands over mesh instances, blob
/// shadows, particles and debug lines; `end` draws them: opaque meshes (one instanced draw per
/// mesh), the sky in the gaps, shadows, see-through meshes, particles, lines.
class MeshRenderer3D {
public:
    struct Stats {
        int drawCalls = 0;
        int instances = 0; // drawn
        int culled = 0;    // outside the view
        int triangles = 0;
    };

    /// Needs the GL context current; null with the reason in `error` if a shader fails.
    static std::unique_ptr<MeshRenderer3D> create(std::string& error);

    void begin(const Camera3D& camera, const SceneLighting& lighting);
    /// Draws `mesh` transformed by `model`, its vertex colours multiplied by `tint`. A tint
    /// alpha below 1 makes the instance see-through. `emissive` blends from lit (0) to glowing
    /// in its own colour (1), as lamps and muzzle flashes do; a see-through glowing instance
    /// adds its light to what lies behind it, scaled by its alpha.
    void drawMesh(const engine::MeshPtr& mesh, const engine::Mat4& model, engine::Color tint = {},
                  float emissive = 0);
    void drawBlobShadow(engine::Vec3 groundPoint, float radius, float darkness = 0.5f);
    void drawParticles(const ParticleSystem& particles);
    void drawLine(engine::Vec3 a, engine::Vec3 b, engine::Color color);
    void end();

    /// Back faces are culled: a triangle's front is the side cross(b - a, c - a) points to, so
    /// meshes wind counter-clockwise seen from outside (in x-y-z order, whatever the world's
    /// handedness). Turn culling off for meshes that do not.
    void setBackFaceCulling(bool on) { cullBackFaces_ = on; }
    const Stats& stats() const { return stats_; }
    size_t cachedMeshes() const { return cache_.size(); }

private:
    struct Instance {
        float model[16];
        float tint[4];
        float emissive;
        float normal[9]; // normal matrix by columns
        float depth = 0; // view depth of the nearest bounds point; not read by the shader
    };
    struct Batch {
        engine::MeshPtr mesh;
        bool mirrored = false; // negative scale: its triangles wind the other way on screen
        std::vector<Instance> instances;
    };
    /// Instances grouped by mesh (and mirroring) in first-seen order; storage is kept across
    /// frames.
    struct BatchList {
        std::vector<Batch> batches;
        std::unordered_map<uintptr_t, size_t> index;
        size_t used = 0;
        void add(const engine::MeshPtr& mesh, bool mirrored, const Instance& instance);
        void clear();
    };
    struct Draw {
        const MeshCache::GpuMesh* gpu;
        size_t first; // instance in the upload
        bool mirrored;
        bool ground; // takes the ground pattern
    };

    struct Ordered {
        const MeshCache::GpuMesh* gpu;
        Batch* batch;
    };

    struct Shader {
        std::unique_ptr<GlProgram> program;
        FogUniforms fog;
        GLint viewProjection, sunDirection, sunColor, skyAmbient, groundAmbient;
        GLint lights, lightColors, lightCount, spot, spotDirection, spotColor;
        GLint groundScale, groundContrast, groundAccent;
    };

    /// The looks a mesh is drawn with: ground pattern or not, lamps and flashes or not.
    static constexpr size_t kGroundLook = 1, kLampLook = 2, kLooks = 4;

    /// The plain look's programs; the other looks build when first drawn.
    MeshRenderer3D(FogUniforms::Programs programs, std::unique_ptr<SkyRenderer> sky,
                   std::unique_ptr<EffectRenderer> effects,
                   std::unique_ptr<DebugLineRenderer> lines);
    void drawBatches(BatchList& list, bool frontToBack);
    void cull(Batch& batch, const MeshCache::GpuMesh& gpu, const Frustum& frustum);
    static FogUniforms::Programs buildLook(size_t look, std::string& error);
    void adopt(size_t index, std::unique_ptr<GlProgram> program);
    /// The look's program for the fog, built on first use; the plain one if it will not build.
    const Shader& shader(size_t look, size_t fog);
    void bindLighting(bool ground);
    void bindLocalLights(const Shader& shader);
    float fullFogDepth() const;

    /// By look, then by FogUniforms::Variant.
    std::array<Shader, kLooks * FogUniforms::kVariants> shaders_;
    std::array<bool, kLooks> lookFailed_{};
    std::optional<GroundNoise> noise_;
    std::unique_ptr<SkyRenderer> sky_;
    std::unique_ptr<EffectRenderer> effects_;
    std::unique_ptr<DebugLineRenderer> lines_;
    GlVertexArray vao_;
    static constexpr int kInstanceBuffers = 8; // a few frames of passes
    std::vector<GlBuffer> instanceBuffers_;
    size_t nextInstanceBuffer_ = 0;
    MeshCache cache_;
    BatchList opaque_, transparent_;
    std::vector<Instance> upload_;
    std::vector<Draw> draws_;
    std::vector<Ordered> order_;
    Camera3D camera_;
    SceneLighting lighting_;
    bool cullBackFaces_ = true;
    Stats stats_;
};

} // namespace frontend
