/*
 * Scales a box's centre and size by its transform to give the physics shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    const Vec3 s = transform().lossyScale();
    ColliderShape out;
    out.kind = ColliderShape::Kind::Box;
    out.center = engine::scale(center, s);
    const Vec3 full = engine::scale(size, s);
    // Size 2 under scale -3 gives -6, hence half extent 3.
    out.halfExtents = {std::abs(full.x) / 2, std::abs(full.y) / 2, std::abs(full.z) / 2};
    return out;
}

} // namespace engine
