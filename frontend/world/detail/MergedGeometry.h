#pragma once

#include "engine/math/Vec.h"
#include "frontend/gl/detail/MeshCache.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace frontend {

/// Opaque instances of any mesh turned into world space on the CPU and gathered into a few
/// triangle lists, so a whole pass goes out in a draw per list whatever the number of meshes. The
/// software rasteriser shades vertices on the calling thread anyway, and a world space vertex
/// spares its shader the per-instance matrices. Triangles that face away from the eye are left out
/// here, before the rasteriser shades their corners only to drop them.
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

    /// The ground, which takes its own look, and the rest in two: what lies wholly within the
    /// view, and what crosses its edges. The software rasteriser sends every triangle of a batch
    /// through its slow clipping path when any of them needs clipping, so the few that may are
    /// kept apart from the many that never do.
    enum class List { Within, Crossing, Ground };
    static constexpr size_t kLists = 3;

    void clear();
    /// Triangles added from now on that face away from `eye` are left out; with none, all
    /// are kept (for meshes seen from both sides).
    void setEye(std::optional<engine::Vec3> eye) { eye_ = eye; }
    /// Triangles added to Crossing from now on that lie wholly within this view go to Within.
    void setView(const engine::Mat4& viewProjection) { view_ = viewProjection; }
    /// Appends `mesh`'s triangles placed by `at` to `list`.
    void add(const std::vector<MeshCache::GpuVertex>& mesh, const Placement& at, List list);

    const std::vector<Vertex>& vertices(List list) const { return lists_[size_t(list)]; }

private:
    std::array<std::vector<Vertex>, kLists> lists_;
    std::optional<engine::Vec3> eye_;
    std::optional<engine::Mat4> view_;
};

} // namespace frontend
