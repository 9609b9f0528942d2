#pragma once

#include "engine/math/Vec.h"

#include <vector>

namespace engine {

class GameObject;

/// World-space triangles to bake a nav mesh from, wound counter-clockwise seen from their
/// front (so floors face up).
class NavMeshGeometry {
public:
    /// The enabled, non-trigger colliders under `root` that belong to no rigid body and are no
    /// character controller: meshes as they are, boxes as boxes, spheres and capsules as their
    /// bounding boxes.
    static NavMeshGeometry fromColliders(GameObject& root);

    void addTriangle(Vec3 a, Vec3 b, Vec3 c);
    void addBox(Vec3 center, Quat rotation, Vec3 halfExtents);

    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

private:
    int addVertex(Vec3 v);
    std::vector<float> vertices_;
    std::vector<int> triangles_;
};

} // namespace engine
