/*
 * Collects the static colliders under an object as world-space triangles for the nav mesh bake.
 * fromColliders filters the colliders and sends mesh shapes to addMesh and the others to addBox;
 * both end in addTriangle, which fills the flat vertex and index arrays. Winding must survive on
 * the way, since the bake tells floors from ceilings by it.
 */
#include "engine/nav/NavMeshGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

void addMesh(NavMeshGeometry& out, const ColliderShape& s, const Transform& t) {
    const Mesh& mesh = *s.mesh;
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    auto world = [&](std::uint32_t i) {
        // Scale first, in the collider's own axes, then rotate, then move.
        return position + rotation * engine::scale(s.scale, mesh.vertices[i].position);
    };
    const std::size_t count = mesh.indices.empty() ? mesh.vertices.size() : mesh.indices.size();
    // Without indices, three vertices in a row make a triangle. The i + 2 bound drops an
    // incomplete one at the end: 8 entries give 2 triangles.
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        auto index = [&](std::size_t k) {
            return mesh.indices.empty() ? static_cast<std::uint32_t>(k) : mesh.indices[k];
        };
        out.addTriangle(world(index(i)), world(index(i + 1)), world(index(i + 2)));
    }
}

Vec3 boundingHalfExtents(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Sphere)
        return Vec3::one() * s.radius;
    // The radius in all directions, then half the full height along the capsule's axis. Radius 0.5
    // and height 2 along y give (0.5, 1, 0.5).
    Vec3 h = Vec3::one() * s.radius;
    const float halfLength = s.height / 2;
    (s.axis == 0 ? h.x : s.axis == 2 ? h.z : h.y) = halfLength;
    return h;
}

// Things that can move are left out: baked in, they would leave a hole or a floor behind wherever
// they stood at the time.
bool isStaticScenery(const Collider& c) {
    return c.enabled() && !c.isTrigger && !dynamic_cast<const CharacterController*>(&c) &&
           !c.attachedRigidbody();
}

} // namespace

NavMeshGeometry NavMeshGeometry::fromColliders(GameObject& root) {
    NavMeshGeometry out;
    for (Collider* c : root.GetComponentsInChildren<Collider>()) {
        if (!isStaticScenery(*c))
            continue;
        const ColliderShape s = c->shape();
        const Transform& t = c->transform();
        switch (s.kind) {
        case ColliderShape::Kind::Mesh:
            if (s.mesh)
                addMesh(out, s, t);
            break;
        case ColliderShape::Kind::Box:
            out.addBox(t.position() + t.rotation() * s.center, t.rotation(), s.halfExtents);
            break;
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule:
            out.addBox(t.position() + t.rotation() * s.center, t.rotation(),
                       boundingHalfExtents(s));
            break;
        }
    }
    return out;
}

// Returns the index of the new vertex. Equal points are not merged, so a triangle always adds
// three vertices.
int NavMeshGeometry::addVertex(Vec3 v) {
    vertices_.push_back(v.x);
    vertices_.push_back(v.y);
    vertices_.push_back(v.z);
    return vertexCount() - 1;
}

void NavMeshGeometry::addTriangle(Vec3 a, Vec3 b, Vec3 c) {
    triangles_.push_back(addVertex(a));
    triangles_.push_back(addVertex(b));
    triangles_.push_back(addVertex(c));
}

void NavMeshGeometry::addBox(Vec3 center, Quat rotation, Vec3 h) {
    auto corner = [&](float x, float y, float z) {
        return center + rotation * Vec3{x * h.x, y * h.y, z * h.z};
    };
    // Each face: four corners counter-clockwise seen from outside.
    const float faces[6][4][3] = {
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},     // top
        {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, // bottom
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},     // +x
        {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}, // -x
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},     // +z
        {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}, // -z
    };
    // Splits the quad along the diagonal from p[0] to p[2], keeping its winding. The first top
    // triangle has edges (0, 0, 2) and (2, 0, 2) in units of h, whose cross product (0, 4, 0)
    // points up. A box adds 12 triangles and 36 vertices.
    for (const auto& f : faces) {
        const Vec3 p[4] = {corner(f[0][0], f[0][1], f[0][2]), corner(f[1][0], f[1][1], f[1][2]),
                           corner(f[2][0], f[2][1], f[2][2]), corner(f[3][0], f[3][1], f[3][2])};
        addTriangle(p[0], p[1], p[2]);
        addTriangle(p[0], p[2], p[3]);
    }
}

} // namespace engine
