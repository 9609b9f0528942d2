#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A collider's geometry in its object's frame, scale already applied: what the physics world
/// builds its shape from, and what the nav mesh bake and the debug view read.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 center;              // offset from the object's origin, scaled, in the object's axes
    Vec3 halfExtents;         // Box
    float radius = 0;         // Sphere, Capsule
    float height = 0;         // Capsule: total length, caps included
    int axis = 1;             // Capsule: 0 x, 1 y, 2 z
    MeshPtr mesh;             // Mesh
    Vec3 scale = Vec3::one(); // Mesh: applied to the vertices

    bool operator==(const ColliderShape&) const = default;
};

} // namespace engine
