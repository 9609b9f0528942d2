/*
 * Builds the sphere's shape from its local centre and radius and the scale of its transform.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
    const Vec3 s = transform().lossyScale();
    ColliderShape out;
    out.kind = ColliderShape::Kind::Sphere;
    out.center = engine::scale(center, s);
    // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 under scale (1, -3, 2)
    // gives 1.5.
    out.radius = std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return out;
}

} // namespace engine
