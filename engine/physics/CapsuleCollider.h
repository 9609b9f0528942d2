#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    static constexpr const char* kTypeName = "CapsuleCollider";
    static void reflect(TypeBuilder<CapsuleCollider>& t) {
        t.extends<Collider>()
            .field("radius", &CapsuleCollider::radius)
            .field("height", &CapsuleCollider::height)
            .field("direction", &CapsuleCollider::direction);
    }

    float radius = 0.5f;
    /// Total length, both caps included.
    float height = 2.0f;
    /// The capsule's axis in the object's frame: 0 x, 1 y, 2 z.
    int direction = 1;

    ColliderShape shape() const override;
};

} // namespace engine
