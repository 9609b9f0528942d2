#pragma once

#include "engine/render/Mesh.h"
#include "frontend/world/Camera3D.h"
#include "frontend/world/Frustum.h"
#include "frontend/world/SceneLighting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace frontend {

class ParticleSystem;

/// The 3D pass. Between `begin` and `end` a scene walker hands over mesh instances, blob
/// shadows, particles and debug lines; `end` draws them: opaque meshes (merged, a draw for the
/// ground, one for what lies within the view and one for what crosses its edges), the sky in the
/// gaps, shadows, see-through meshes (one instanced draw per mesh), particles, lines.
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
    size_t cachedMeshes() const;

    ~MeshRenderer3D();
    // Moved into after a lost context, so the views that hold it keep drawing through it.
    MeshRenderer3D& operator=(MeshRenderer3D&&) noexcept;

private:
    struct Instance {
        float model[16];
        float tint[4];
        float emissive;
        float normal[9];       // normal matrix by columns
        float depth = 0;       // view depth of the nearest bounds point; not read by the shader
        bool crossing = false; // its bounds cross an edge of the view; not read by the shader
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
    /// The GL side: shaders, buffers, the mesh cache, the ground detail and the sky, effect and
    /// line passes.
    struct Gpu;

    explicit MeshRenderer3D(std::unique_ptr<Gpu> gpu);
    /// The drawable batches of `list` that keep instances once culled to the view, in order.
    void gatherVisible(BatchList& list);
    /// The opaque instances, merged into a draw for the ground, one for what lies within the view
    /// and one for what crosses its edges.
    void drawMerged(BatchList& list);
    /// The see-through instances, one instanced draw per mesh in the order first seen.
    void drawBatches(BatchList& list);
    void cull(Batch& batch, engine::Vec3 boundsCentre, float boundsRadius, const Frustum& frustum);
    void bindLighting(bool ground, bool merged);
    float fullFogDepth() const;

    std::unique_ptr<Gpu> gpu_;
    BatchList opaque_, transparent_;
    std::vector<Instance> upload_;
    Camera3D camera_;
    SceneLighting lighting_;
    bool cullBackFaces_ = true;
    Stats stats_;
};

} // namespace frontend
