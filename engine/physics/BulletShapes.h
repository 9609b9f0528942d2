#pragma once

#include "engine/physics/ColliderShape.h"

#include <memory>
#include <unordered_map>

class btBvhTriangleMeshShape;
class btCollisionShape;
class btTriangleIndexVertexArray;

namespace engine {

/// Makes Bullet shapes from collider shapes. Triangle meshes are indexed once per mesh and
/// shared by every collider that uses it, each with its own scale.
class BulletShapes {
public:
    BulletShapes();
    ~BulletShapes();
    BulletShapes(const BulletShapes&) = delete;
    BulletShapes& operator=(const BulletShapes&) = delete;

    /// A shape owning what it needs; null (with an error logged) for a mesh without triangles.
    struct Made {
        std::unique_ptr<btCollisionShape> shape;
        std::shared_ptr<void> keepAlive; // the shared mesh data a scaled mesh shape points into
    };
    Made make(const ColliderShape& shape, const char* owner);

private:
    struct MeshData;
    std::shared_ptr<MeshData> meshData(const MeshPtr& mesh);
    std::unordered_map<const Mesh*, std::weak_ptr<MeshData>> meshes_;
};

} // namespace engine
