/*
 * Turns a ColliderShape into the matching Bullet collision shape. Boxes, spheres and capsules are
 * built afresh on each make call, while triangle meshes go through meshData, which keeps one
 * unscaled Bullet mesh per Mesh in a cache of weak pointers. make wraps that shared mesh in a
 * light shape carrying the collider's own scale and hands back a strong reference with it, so the
 * data lives as long as some collider holds it.
 */
#include "engine/physics/BulletShapes.h"

#include "engine/log/Log.h"
#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>
#include <vector>

namespace engine {

// Each member points into the ones above it: shape reads array, and array reads the two vectors
// without copying them. Members are destroyed in reverse order, so this order must stay.
struct BulletShapes::MeshData {
    MeshPtr mesh; // keeps the key alive while the data is used
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

BulletShapes::BulletShapes() = default;
BulletShapes::~BulletShapes() = default;

std::shared_ptr<BulletShapes::MeshData> BulletShapes::meshData(const MeshPtr& mesh) {
    // An entry whose data has expired fails to lock and is rebuilt, so a new mesh at a freed
    // mesh's address never gets the old triangles.
    if (auto it = meshes_.find(mesh.get()); it != meshes_.end())
        if (auto data = it->second.lock())
            return data;
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.expired(); });

    auto data = std::make_shared<MeshData>();
    data->mesh = mesh;
    for (const Mesh::Vertex& v : mesh->vertices) {
        data->vertices.push_back(v.position.x);
        data->vertices.push_back(v.position.y);
        data->vertices.push_back(v.position.z);
    }
    // Without indices, each three vertices in a row form a triangle.
    if (mesh->indices.empty())
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
            data->indices.push_back(static_cast<int>(i));
    else
        for (std::uint32_t i : mesh->indices)
            data->indices.push_back(static_cast<int>(i));
    // Leftover indices are dropped: 7 indices give 2 triangles.
    const int triangles = static_cast<int>(data->indices.size() / 3);
    // Returns before the cache is written, so an empty mesh leaves no entry.
    if (triangles == 0)
        return nullptr;
    data->array = std::make_unique<btTriangleIndexVertexArray>(
        triangles, data->indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(mesh->vertices.size()), data->vertices.data(),
        3 * static_cast<int>(sizeof(btScalar)));
    data->shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);
    meshes_[mesh.get()] = data;
    return data;
}

BulletShapes::Made BulletShapes::make(const ColliderShape& s, const char* owner) {
    Made made;
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        made.shape = std::make_unique<btBoxShape>(toBt(s.halfExtents));
        break;
    case ColliderShape::Kind::Sphere:
        made.shape = std::make_unique<btSphereShape>(s.radius);
        break;
    case ColliderShape::Kind::Capsule: {
        // Bullet takes the length between the cap centres, not the total: height 2 and radius 0.5
        // give 1. A height below twice the radius gives 0, which is a sphere.
        const float cylinder = std::max(0.0f, s.height - 2 * s.radius);
        if (s.axis == 0)
            made.shape = std::make_unique<btCapsuleShapeX>(s.radius, cylinder);
        else if (s.axis == 2)
            made.shape = std::make_unique<btCapsuleShapeZ>(s.radius, cylinder);
        else
            made.shape = std::make_unique<btCapsuleShape>(s.radius, cylinder);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        std::shared_ptr<MeshData> data = s.mesh ? meshData(s.mesh) : nullptr;
        if (!data) {
            Log::error("MeshCollider on '", owner, "' has no triangles; it collides with nothing");
            return made;
        }
        made.shape =
            std::make_unique<btScaledBvhTriangleMeshShape>(data->shape.get(), toBt(s.scale));
        made.keepAlive = data;
        break;
    }
    }
    return made;
}

} // namespace engine
