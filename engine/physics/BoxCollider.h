/*
 * Describes a box collider by its full edge lengths, and reflects them on top of the fields of
 * Collider.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static constexpr const char* kTypeName = "BoxCollider";
    static void reflect(TypeBuilder<BoxCollider>& t) {
        t.extends<Collider>().field("size", &BoxCollider::size);
    }

    Vec3 size = Vec3::one();

    ColliderShape shape() const override;
};

} // namespace engine
