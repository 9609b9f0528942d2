#include "frontend/world/detail/MergedGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace frontend {

namespace {

/// Vertex colours times a tint; an untinted instance keeps its colours as they are.
class Tint {
public:
    explicit Tint(const float* tint) {
        for (int k = 0; k < 4; ++k) {
            scale_[k] = std::clamp(tint[k], 0.0f, 1.0f);
            plain_ = plain_ && scale_[k] == 1.0f;
        }
    }
    void apply(const uint8_t* from, uint8_t* to) const {
        if (plain_) {
            std::memcpy(to, from, 4);
            return;
        }
        for (int k = 0; k < 4; ++k)
            to[k] = uint8_t(float(from[k]) * scale_[k] + 0.5f);
    }

private:
    float scale_[4];
    bool plain_ = true;
};

/// Its front is the side cross(b - a, c - a) points to.
bool facesEye(const MergedGeometry::Vertex* t, engine::Vec3 eye) {
    auto corner = [t](int k) {
        return engine::Vec3{t[k].position[0], t[k].position[1], t[k].position[2]};
    };
    engine::Vec3 a = corner(0);
    return engine::dot(engine::cross(corner(1) - a, corner(2) - a), eye - a) > 0;
}

/// All three corners inside the clip volume of `viewProjection`.
bool withinView(const MergedGeometry::Vertex* t, const engine::Mat4& viewProjection) {
    const engine::Mat4& m = viewProjection;
    for (int k = 0; k < 3; ++k) {
        const float* p = t[k].position;
        auto clip = [&](int row) {
            return m.at(row, 0) * p[0] + m.at(row, 1) * p[1] + m.at(row, 2) * p[2] + m.at(row, 3);
        };
        const float w = clip(3);
        for (int row = 0; row < 3; ++row)
            if (std::abs(clip(row)) > w)
                return false;
    }
    return true;
}

} // namespace

void MergedGeometry::clear() {
    for (std::vector<Vertex>& list : lists_)
        list.clear();
}

void MergedGeometry::add(const std::vector<MeshCache::GpuVertex>& mesh, const Placement& at,
                         List list) {
    std::vector<Vertex>& out = lists_[size_t(list)];
    const size_t first = out.size(), corners = mesh.size() / 3 * 3;
    out.resize(first + corners);
    const float* m = at.model;
    const float* n = at.normal;
    const Tint tint(at.tint);
    auto place = [&](const MeshCache::GpuVertex& v, Vertex& w) {
        const float x = v.position[0], y = v.position[1], z = v.position[2];
        w.position[0] = m[0] * x + m[4] * y + m[8] * z + m[12];
        w.position[1] = m[1] * x + m[5] * y + m[9] * z + m[13];
        w.position[2] = m[2] * x + m[6] * y + m[10] * z + m[14];
        const float a = v.normal[0], b = v.normal[1], c = v.normal[2];
        w.normal[0] = n[0] * a + n[3] * b + n[6] * c;
        w.normal[1] = n[1] * a + n[4] * b + n[7] * c;
        w.normal[2] = n[2] * a + n[5] * b + n[8] * c;
        tint.apply(v.color, w.color);
        w.emissive = at.emissive;
    };
    // A mirrored instance swaps each triangle's last two corners to keep its front.
    const size_t second = at.mirrored ? 2 : 1, third = at.mirrored ? 1 : 2;
    Vertex* to = out.data() + first;
    size_t kept = 0;
    for (size_t i = 0; i < corners; i += 3) {
        Vertex* t = to + kept;
        place(mesh[i], t[0]);
        place(mesh[i + second], t[1]);
        place(mesh[i + third], t[2]);
        if (eye_ && !facesEye(t, *eye_))
            continue;
        if (list == List::Crossing && view_ && withinView(t, *view_))
            lists_[size_t(List::Within)].insert(lists_[size_t(List::Within)].end(), t, t + 3);
        else
            kept += 3;
    }
    out.resize(first + kept);
}

} // namespace frontend
