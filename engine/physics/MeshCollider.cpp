/*
 * Describes the collider as its shared mesh, with the object's world scale kept separate from the
 * vertices.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

ColliderShape MeshCollider::shape() const {
    ColliderShape out;
    out.kind = ColliderShape::Kind::Mesh;
    out.mesh = sharedMesh;
    out.scale = transform().lossyScale();
    return out;
}

} // namespace engine
