/*
 * Scales a capsule by its transform, taking the larger scale across the axis for the radius so
 * that the section stays round.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
    const Vec3 s = transform().lossyScale();
    const float axes[3] = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
    int axis = direction;
    if (axis < 0 || axis > 2) {
        Log::error("CapsuleCollider on '", name(), "': direction must be 0, 1 or 2; got ",
                   direction, ", using 1");
        axis = 1;
    }
    ColliderShape out;
    out.kind = ColliderShape::Kind::Capsule;
    out.axis = axis;
    out.center = engine::scale(center, s);
    out.radius = std::abs(radius) * std::max(axes[(axis + 1) % 3], axes[(axis + 2) % 3]);
    // Radius 0.5, height 2, axis 1 and scale (3, 1, 2) give radius 1.5 and height max(2, 3) = 3.
    out.height = std::max(std::abs(height) * axes[axis], 2 * out.radius);
    return out;
}

} // namespace engine
