#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A static triangle mesh (level geometry). It follows its transform but never joins a
/// rigid body: a Rigidbody on the same object leaves it out of its shape.
class MeshCollider : public Collider {
public:
    static constexpr const char* kTypeName = "MeshCollider";
    static void reflect(TypeBuilder<MeshCollider>& t) { t.extends<Collider>(); }

    MeshPtr sharedMesh;

    ColliderShape shape() const override;
};

} // namespace engine
