/*
 * Turns simple shapes into a flat list of coloured triangles and packs that list into a mesh. Each
 * shape computes corners in its own frame and hands them to emit, directly or through quad, and
 * emit applies the top transform of the stack, fixes the winding and drops degenerate triangles.
 * Transforms act at the moment a shape is added, so a push must come before the shapes it places
 * and a pop does not move earlier ones. Bad counts, outlines and pops are logged and building goes
 * on.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Triangles smaller than this (twice the area, in square metres) are invisible and would only
// carry a meaningless normal, so they are dropped; poles of spheres and cone tips produce them.
constexpr float kMinDoubleArea = 1e-10f;
// The sine of a triangle's corner below which it is a sliver with no direction of its own. It
// also catches the degenerate ones whose area rounds to a little above zero where the compiler
// fuses multiply-adds (ARM): the cross product of an edge with itself is then not exactly zero.
constexpr float kMinCornerSine = 1e-5f;

// Covers only the upper-left 3x3 part, as translation cannot mirror. A scale of (-1, 1, 1) gives
// -1, and two such scales multiplied give +1.
float determinant3(const Mat4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

// The shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and returns 1.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 u = p[i], v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Twice the signed area of a-b-c: positive for a left turn at b, zero when the points lie on one
// line.
float cross2(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Needs a-b-c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

/// Ear clipping of a counter-clockwise simple polygon; returns index triples.
std::vector<int> triangulate(const std::vector<Vec2>& p) {
    // `open` holds the indices of the corners not yet cut off, in outline order. Each clip removes
    // one, so n points yield n - 2 triangles: five points take two clips and leave the last three
    // as the final triangle.
    std::vector<int> open(p.size()), out;
    for (size_t i = 0; i < p.size(); ++i)
        open[i] = int(i);
    while (open.size() > 3) {
        bool clipped = false;
        for (size_t i = 0, n = open.size(); i < n && !clipped; ++i) {
            int a = open[(i + n - 1) % n], b = open[i], c = open[(i + 1) % n];
            if (cross2(p[a], p[b], p[c]) <= 0)
                continue; // reflex or flat corner
            bool empty = std::none_of(open.begin(), open.end(), [&](int k) {
                return k != a && k != b && k != c && insideTriangle(p[k], p[a], p[b], p[c]);
            });
            if (!empty)
                continue;
            out.insert(out.end(), {a, b, c});
            open.erase(open.begin() + long(i));
            // The erase makes n and the later positions stale, so the scan ends here and starts
            // again on the shorter loop.
            clipped = true;
        }
        // The triangles found so far are thrown away too; extrude takes the empty list to mean
        // there are no caps.
        if (!clipped)
            return {}; // self-intersecting outline
    }
    out.insert(out.end(), open.begin(), open.end());
    return out;
}

} // namespace

// The identity frame at the bottom is never popped, so emit can read the top of the stack without
// a check.
MeshBuilder::MeshBuilder() : stack_{{Mat4{}, false}} {}

void MeshBuilder::emit(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Frame& f = stack_.back();
    a = f.transform.transformPoint(a);
    b = f.transform.transformPoint(b);
    c = f.transform.transformPoint(c);
    // Swapping two corners reverses the winding that the mirror turned over, and it must precede
    // the cross product so that the normal agrees.
    if (f.mirrored)
        std::swap(b, c);
    Vec3 u = b - a, v = c - a;
    Vec3 n = cross(u, v);
    float doubleArea = n.length();
    // The second test compares the cross product's length, |u||v|sin, with the product of the
    // edges, so it does not depend on size. Written as negated "greater than" tests, both also
    // reject NaN.
    if (!(doubleArea > kMinDoubleArea) || !(doubleArea > kMinCornerSine * u.length() * v.length()))
        return;
    // The normal comes from the transformed corners, so uneven scaling needs no separate
    // correction. The tests above rule out a division by zero.
    n = n / doubleArea;
    vertices_.push_back({a, n, color});
    vertices_.push_back({b, n, color});
    vertices_.push_back({c, n, color});
}

// Raises a count that is too small instead of failing: a cylinder asked for with 2 sides logs an
// error and gets 3.
int MeshBuilder::checkedCount(const char* shape, const char* what, int value, int minimum) {
    if (value >= minimum)
        return value;
    Log::error("MeshBuilder: ", shape, " needs at least ", minimum, " ", what, ", got ", value,
               "; using ", minimum);
    return minimum;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    emit(a, b, c, color);
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    emit(a, b, c, color);
    emit(a, c, d, color);
    return *this;
}

MeshBuilder& MeshBuilder::box(Vec3 center, Vec3 size, Color color, Quat rotation) {
    Vec3 h = size * 0.5f;
    // Each face as (normal, u, v) with cross(u, v) == normal, so the corners below wind outward.
    const Vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    // Takes a corner with coordinates of -1 or 1 and scales it by the half size before rotating:
    // for size (2, 4, 6), (1, -1, -1) becomes (1, -2, -3) from the centre.
    auto corner = [&](Vec3 local) { return center + rotation * scale(local, h); };
    for (const auto& [n, u, v] : faces)
        quad(corner(n - u - v), corner(n + u - v), corner(n + u + v), corner(n - u + v), color);
    return *this;
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, float thickness, Color color) {
    // The box is as long in z as the two points are apart, and the rotation turns its z axis along
    // d.
    Vec3 d = to - from;
    return box((from + to) * 0.5f, {thickness, thickness, d.length()}, color,
               Quat::lookRotation(d));
}

void MeshBuilder::ring(Vec3 base, float radius, int sides, std::vector<Vec3>& out) const {
    out.clear();
    for (int i = 0; i < sides; ++i) {
        float a = 2 * kPi * float(i) / float(sides);
        out.push_back(base + Vec3{radius * std::cos(a), 0, radius * std::sin(a)});
    }
}

MeshBuilder& MeshBuilder::frustum(Vec3 base, float bottomRadius, float topRadius, float height,
                                  int sides, Color color) {
    sides = checkedCount("frustum", "sides", sides, 3);
    std::vector<Vec3> bottom, top;
    ring(base, bottomRadius, sides, bottom);
    ring(base + Vec3{0, height, 0}, topRadius, sides, top);
    // The ring runs from +x towards +z, so going up first and then on to the next side winds the
    // wall outward. With a zero top radius, one triangle of each quad collapses and emit drops it.
    for (int i = 0; i < sides; ++i) {
        int j = (i + 1) % sides;
        quad(bottom[i], top[i], top[j], bottom[j], color);
    }
    // Both caps are fans from corner 0. The ring's own order faces down, so the top takes its
    // corners reversed.
    for (int i = 1; i + 1 < sides; ++i) {
        emit(top[0], top[i + 1], top[i], color);
        emit(bottom[0], bottom[i], bottom[i + 1], color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(Vec3 base, float radius, float height, int sides, Color color) {
    return frustum(base, radius, radius, height, sides, color);
}

MeshBuilder& MeshBuilder::cone(Vec3 base, float radius, float height, int sides, Color color) {
    return frustum(base, radius, 0, height, sides, color);
}

MeshBuilder& MeshBuilder::sphere(Vec3 center, float radius, int rings, int segments, Color color) {
    rings = checkedCount("sphere", "rings", rings, 2);
    segments = checkedCount("sphere", "segments", segments, 3);
    auto point = [&](int ringIndex, int segment) {
        if (ringIndex == 0 || ringIndex == rings) // exact poles, so their fans close up
            return center + Vec3{0, ringIndex == 0 ? radius : -radius, 0};
        // The modulo brings the last slice back to angle 0 exactly, so the seam shares its
        // positions with the first slice.
        float phi = kPi * float(ringIndex) / float(rings);
        float theta = 2 * kPi * float(segment % segments) / float(segments);
        return center + Vec3{std::sin(phi) * std::cos(theta), std::cos(phi),
                             std::sin(phi) * std::sin(theta)} *
                            radius;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            Vec3 lower0 = point(r + 1, s), upper0 = point(r, s);
            Vec3 upper1 = point(r, s + 1), lower1 = point(r + 1, s + 1);
            // At a pole two corners of the quad coincide, so one triangle is enough. With 4 rings
            // and 6 segments that is 6 + 12 + 12 + 6 = 36 triangles.
            if (r == 0)
                emit(lower0, upper0, lower1, color);
            else if (r == rings - 1)
                emit(lower0, upper0, upper1, color);
            else
                quad(lower0, upper0, upper1, lower1, color);
        }
    return *this;
}

MeshBuilder& MeshBuilder::extrude(std::span<const Vec2> outline, float depth, Color color) {
    // Repeated neighbours and a closing point equal to the first are removed, as they would make
    // edges of no length: a square given as five points ends up with four.
    std::vector<Vec2> p;
    for (Vec2 v : outline)
        if (p.empty() || (v - p.back()).length() > 1e-6f)
            p.push_back(v);
    if (p.size() > 1 && (p.front() - p.back()).length() <= 1e-6f)
        p.pop_back();
    if (p.size() < 3 || std::abs(signedArea(p)) < 1e-9f) {
        Log::error("MeshBuilder: extrude needs an outline of at least 3 points enclosing an area, "
                   "got ",
                   outline.size(), " points");
        return *this;
    }
    // Ear clipping and the wall winding below both rely on counter-clockwise order.
    if (signedArea(p) < 0)
        std::reverse(p.begin(), p.end());
    std::vector<int> tris = triangulate(p);
    if (tris.empty()) {
        Log::error("MeshBuilder: extrude outline of ", p.size(),
                   " points crosses itself; its caps are left open");
    }
    float h = depth * 0.5f;
    auto at = [&](int i, float z) { return Vec3{p[size_t(i)].x, p[size_t(i)].y, z}; };
    // The front cap keeps the order and faces +z; the back cap swaps two corners to face -z. An
    // empty list skips the loop, and the walls are still built.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        emit(at(tris[i], h), at(tris[i + 1], h), at(tris[i + 2], h), color);
        emit(at(tris[i], -h), at(tris[i + 2], -h), at(tris[i + 1], -h), color);
    }
    for (int i = 0, n = int(p.size()); i < n; ++i) {
        int j = (i + 1) % n;
        quad(at(i, -h), at(j, -h), at(j, h), at(i, h), color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::push(const Mat4& transform) {
    // The new transform is multiplied on the right, so it acts on a point before the ones already
    // pushed. The mirror flag comes from the whole product, so a mirror within a mirror cancels
    // out.
    Mat4 m = stack_.back().transform * transform;
    stack_.push_back({m, determinant3(m) < 0});
    return *this;
}

MeshBuilder& MeshBuilder::push(Vec3 translation, Quat rotation, Vec3 scaling) {
    return push(Mat4::trs(translation, rotation, scaling));
}

MeshBuilder& MeshBuilder::pop() {
    if (stack_.size() == 1) {
        Log::error("MeshBuilder: pop without a matching push");
        return *this;
    }
    stack_.pop_back();
    return *this;
}

MeshPtr MeshBuilder::build(std::string name) const {
    // Only a warning, since the vertices were already transformed when they were added.
    if (stack_.size() > 1)
        Log::warning("MeshBuilder: mesh \"", name, "\" built with ", stack_.size() - 1,
                     " transform(s) still pushed");
    if (vertices_.empty())
        Log::error("MeshBuilder: mesh \"", name, "\" has no triangles");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->vertices = vertices_;
    // Triangles share no vertices, so the indices simply count up. The vertices are copied, which
    // leaves the builder usable for more shapes or another build.
    mesh->indices.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i)
        mesh->indices[i] = uint32_t(i);
    return mesh;
}

} // namespace engine
