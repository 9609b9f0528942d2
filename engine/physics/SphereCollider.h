/*
 * Declares a collider that adds a reflected radius in local units, to which shape() applies the
 * transform's scale.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static constexpr const char* kTypeName = "SphereCollider";
    static void reflect(TypeBuilder<SphereCollider>& t) {
        t.extends<Collider>().field("radius", &SphereCollider::radius);
    }

    float radius = 0.5f;

    ColliderShape shape() const override;
};

} // namespace engine
