#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Mesh.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

/// Builds flat-shaded low-poly meshes part by part. Every triangle gets its own three vertices
/// and its face normal; front faces wind counter-clockwise seen from outside. Shapes are placed
/// through a stack of transforms (push/pop), so a part can be modelled in its own frame and then
/// set rotated or scaled; a mirroring transform keeps faces pointing outward.
class MeshBuilder {
public:
    MeshBuilder();

    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    /// A planar quad a-b-c-d, counter-clockwise seen from its front.
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    MeshBuilder& box(Vec3 center, Vec3 size, Color color, Quat rotation = {});
    /// A square-section bar of the given thickness from one point to another.
    MeshBuilder& beam(Vec3 from, Vec3 to, float thickness, Color color);
    /// A prism standing on `base` along +y; the radii of its bottom and top may differ.
    MeshBuilder& frustum(Vec3 base, float bottomRadius, float topRadius, float height, int sides,
                         Color color);
    MeshBuilder& cylinder(Vec3 base, float radius, float height, int sides, Color color);
    MeshBuilder& cone(Vec3 base, float radius, float height, int sides, Color color);
    /// A faceted sphere of `rings` latitude bands and `segments` longitude slices.
    MeshBuilder& sphere(Vec3 center, float radius, int rings, int segments, Color color);
    /// A simple polygon in the local xy plane (either winding), extruded along z from -depth/2 to
    /// +depth/2; its caps are triangulated by ear clipping, so the outline may be concave.
    MeshBuilder& extrude(std::span<const Vec2> outline, float depth, Color color);

    /// Places every following shape through `transform` (after the ones already pushed).
    MeshBuilder& push(const Mat4& transform);
    MeshBuilder& push(Vec3 translation, Quat rotation = {}, Vec3 scale = Vec3::one());
    MeshBuilder& pop();

    size_t triangleCount() const { return vertices_.size() / 3; }
    MeshPtr build(std::string name) const;

private:
    static int checkedCount(const char* shape, const char* what, int value, int minimum);
    void ring(Vec3 base, float radius, int sides, std::vector<Vec3>& out) const;
    void emit(Vec3 a, Vec3 b, Vec3 c, Color color);

    struct Frame {
        Mat4 transform;
        bool mirrored; // negative determinant: windings must be swapped to stay outward
    };
    std::vector<Frame> stack_;
    std::vector<Mesh::Vertex> vertices_;
};

} // namespace engine
