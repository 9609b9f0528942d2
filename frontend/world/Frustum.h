#pragma once

#include "engine/math/Vec.h"

#include <array>

namespace frontend {

/// The six clip planes of a view-projection matrix, for dropping instances that cannot show.
class Frustum {
public:
    explicit Frustum(const engine::Mat4& viewProjection);
    /// False only when the sphere lies wholly outside one plane.
    bool intersectsSphere(engine::Vec3 centre, float radius) const;
    /// True only when the sphere lies wholly inside every plane.
    bool containsSphere(engine::Vec3 centre, float radius) const;

private:
    struct Plane {
        engine::Vec3 normal;
        float offset = 0;
    };
    std::array<Plane, 6> planes_;
};

} // namespace frontend
