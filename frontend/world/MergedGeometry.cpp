/*
 * Places mesh triangles in world space on the CPU and appends them to the ground or object list,
 * which keep their order of arrival until clear.
 */
#include "frontend/world/MergedGeometry.h"

#include <algorithm>

namespace frontend {

namespace {

uint8_t tinted(uint8_t channel, float tint) {
    // Clamping the tint keeps the product within a byte: 200 at tint 0.5 gives 100.
    float v = float(channel) * std::clamp(tint, 0.0f, 1.0f);
    return uint8_t(v + 0.5f);
}

} // namespace

void MergedGeometry::clear() {
    objects_.clear();
    ground_.clear();
}

void MergedGeometry::add(const std::vector<MeshCache::GpuVertex>& mesh, const Placement& at,
                         bool ground) {
    std::vector<Vertex>& out = ground ? ground_ : objects_;
    size_t first = out.size();
    out.resize(first + mesh.size());
    const float* m = at.model;
    const float* n = at.normal;
    // A mirrored instance swaps each triangle's last two corners.
    const size_t swap = at.mirrored ? 1 : 0;
    for (size_t i = 0; i < mesh.size(); ++i) {
        // The mesh must hold whole triangles, as the swap reads a neighbour: mirrored corners 3,
        // 4, 5 come from 3, 5, 4.
        size_t corner = i % 3;
        size_t from = corner == 0 ? i : corner == 1 ? i + swap : i - swap;
        const MeshCache::GpuVertex& v = mesh[from];
        Vertex& w = out[first + i];
        const float x = v.position[0], y = v.position[1], z = v.position[2];
        // Elements 12 to 14 hold the translation, which normals below leave out.
        w.position[0] = m[0] * x + m[4] * y + m[8] * z + m[12];
        w.position[1] = m[1] * x + m[5] * y + m[9] * z + m[13];
        w.position[2] = m[2] * x + m[6] * y + m[10] * z + m[14];
        const float a = v.normal[0], b = v.normal[1], c = v.normal[2];
        w.normal[0] = n[0] * a + n[3] * b + n[6] * c;
        w.normal[1] = n[1] * a + n[4] * b + n[7] * c;
        w.normal[2] = n[2] * a + n[5] * b + n[8] * c;
        for (int k = 0; k < 4; ++k)
            w.color[k] = tinted(v.color[k], at.tint[k]);
        w.emissive = at.emissive;
    }
}

} // namespace frontend
