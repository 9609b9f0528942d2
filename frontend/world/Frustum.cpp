/*
 * Takes the clip planes out of a view-projection matrix and tests spheres against them by signed
 * distance, positive on the inner side.
 */
#include "frontend/world/Frustum.h"

namespace frontend {

Frustum::Frustum(const engine::Mat4& m) {
    // Each plane is the last row of the matrix plus or minus one of the first three.
    auto row = [&](int r) {
        return std::array<float, 4>{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)};
    };
    auto w = row(3);
    int i = 0;
    for (int axis = 0; axis < 3; ++axis) {
        auto a = row(axis);
        for (float sign : {1.0f, -1.0f}) {
            engine::Vec3 n{w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
            float d = w[3] + sign * a[3];
            float len = n.length();
            // Dividing by the normal's length makes the sums below real distances that a radius
            // can be compared with.
            planes_[size_t(i++)] = {n / len, d / len};
        }
    }
}

bool Frustum::intersectsSphere(engine::Vec3 centre, float radius) const {
    // A sphere beyond a corner can pass every plane and be kept, which costs a draw but hides
    // nothing.
    for (const Plane& p : planes_)
        if (engine::dot(p.normal, centre) + p.offset < -radius)
            return false;
    return true;
}

bool Frustum::containsSphere(engine::Vec3 centre, float radius) const {
    for (const Plane& p : planes_)
        if (engine::dot(p.normal, centre) + p.offset < radius)
            return false;
    return true;
}

} // namespace frontend
