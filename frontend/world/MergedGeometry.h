#pragma once

#include "engine/math/Vec.h"
#include "frontend/gl/MeshCache.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace frontend {

/// Opaque instances of any mesh turned into world space on the CPU and gathered into one
/// triangle list per look, so a whole pass goes out in a draw or two whatever the number of
/// meshes. The software rasteriser shades vertices on the calling thread anyway, and a world
/// space vertex spares its shader the per-instance matrices. Triangles that face away from the
/// eye are left out here, before the rasteriser shades their corners only to drop them.
class MergedGeometry {
public:
    struct Vertex {
        float position[3];
        float normal[3];  // not normalised: the shader does
        uint8_t color[4]; // the vertex colour times the instance's tint
        float emissive;
    };
    struct Placement {
        const float* model;  // 16 floats by columns
        const float* normal; // 9 floats by columns
        const float* tint;   // 4 floats
        float emissive;
        bool mirrored; // its triangles go in the other order to keep their front
    };

    void clear();
    /// Triangles added from now on that face away from `eye` are left out; with none, all
    /// are kept (for meshes seen from both sides).
    void setEye(std::optional<engine::Vec3> eye) { eye_ = eye; }
    /// Appends `mesh`'s triangles placed by `at` to the ground list or the other.
    void add(const std::vector<MeshCache::GpuVertex>& mesh, const Placement& at, bool ground);

    const std::vector<Vertex>& objects() const { return objects_; }
    const std::vector<Vertex>& ground() const { return ground_; }

private:
    std::vector<Vertex> objects_, ground_;
    std::optional<engine::Vec3> eye_;
};

} // namespace frontend
