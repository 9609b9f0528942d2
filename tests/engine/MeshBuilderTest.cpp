/*
 * Checks the meshes MeshBuilder produces by their geometry instead of comparing vertex lists.
 * expectOutward tests the normal and winding of each triangle, and volume adds up the space they
 * enclose, so a flipped face, a gap or a wrong size shows in one or the other. The shape tests
 * compare counts, bounds and volumes with values worked out by hand; the last test feeds in bad
 * input and reads the log.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/log/Log.h"
#include "engine/render/MeshStandIn.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Nothing is checked here: tri must be below triangles(m) and k must be 0, 1 or 2.
Vec3 corner(const Mesh& m, size_t tri, int k) {
    return m.vertices[m.indices[tri * 3 + k]].position;
}

size_t triangles(const Mesh& m) {
    return m.indices.size() / 3;
}

/// Every normal is unit length, agrees with the counter-clockwise winding and, for a convex
/// shape around `inside`, points away from it.
void expectOutward(const Mesh& m, Vec3 inside) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (size_t t = 0; t < triangles(m); ++t) {
        Vec3 a = corner(m, t, 0), b = corner(m, t, 1), c = corner(m, t, 2);
        // The first corner's normal stands for the whole triangle, which suits flat-shaded faces;
        // a smoothly shaded mesh would fail the comparison with the winding below.
        Vec3 n = m.vertices[m.indices[t * 3]].normal;
        EXPECT_NEAR(n.length(), 1.0f, 1e-4f) << m.name << " triangle " << t;
        EXPECT_GT(dot(cross(b - a, c - a).normalized(), n), 0.999f) << m.name << " triangle " << t;
        EXPECT_GT(dot(n, (a + b + c) / 3 - inside), 0) << m.name << " triangle " << t;
    }
}

/// Signed volume enclosed by the triangles: only a closed, consistently outward mesh gets it right.
float volume(const Mesh& m) {
    // Each triangle forms a tetrahedron with the origin, counted positive or negative by its
    // winding. For a closed mesh the parts outside the shape cancel, so the origin may lie
    // anywhere.
    float v = 0;
    for (size_t t = 0; t < triangles(m); ++t)
        v += dot(corner(m, t, 0), cross(corner(m, t, 1), corner(m, t, 2))) / 6;
    return v;
}

void expectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST(MeshBuilder, BoxIsTwelveOutwardTrianglesWithExactBounds) {
    MeshPtr m = MeshBuilder().box({1, 2, 3}, {2, 4, 6}, Color::rgb(0xff0000)).build("box");
    EXPECT_EQ(m->name, "box");
    EXPECT_EQ(m->indices.size(), 36u);
    // No vertex is shared: 12 triangles with 3 corners each.
    EXPECT_EQ(m->vertices.size(), 36u);
    expectOutward(*m, {1, 2, 3});
    EXPECT_NEAR(volume(*m), 48.0f, 1e-3f);
    // The first argument is the centre, so the box reaches half its size each way: 2 - 4/2 = 0 and
    // 2 + 4/2 = 4 in y.
    expectVec(m->boundsMin(), {0, 0, 0});
    expectVec(m->boundsMax(), {2, 4, 6});
    EXPECT_EQ(m->vertices[0].color, Color::rgb(0xff0000));
}

TEST(MeshBuilder, AStandInIsABoxOverTheBoundsInTheColourCoveringMostOfTheSurface) {
    // A small red box and a larger green one beside it: many red triangles, more green area.
    MeshBuilder b;
    b.box({0, 0, 0}, {0.2f, 0.2f, 0.2f}, Color::rgb(0xff0000));
    b.box({0.15f, 0.1f, 0}, {0.1f, 0.1f, 0.1f}, Color::rgb(0xff0000));
    b.box({1, 0.5f, 0}, {1, 2, 1}, Color::rgb(0x00ff00));
    MeshPtr detailed = b.build("part");
    // Red has 24 triangles but only 0.24 + 0.06 = 0.3 square metres; green has 12 triangles and 10
    // square metres. Counting triangles instead of area would pick red.
    MeshPtr far = boxStandIn(*detailed);
    EXPECT_EQ(far->name, "part.far");
    EXPECT_EQ(triangles(*far), 12u);
    expectOutward(*far, (detailed->boundsMin() + detailed->boundsMax()) * 0.5f);
    expectVec(far->boundsMin(), detailed->boundsMin());
    expectVec(far->boundsMax(), detailed->boundsMax());
    for (const Mesh::Vertex& v : far->vertices)
        EXPECT_EQ(v.color, Color::rgb(0x00ff00));
}

TEST(MeshBuilder, ConvexShapesAreClosedAndFaceOutward) {
    constexpr float kPi2 = 2 * kPi;
    // The base is n triangles of area r * r * sin(2 pi / n) / 2 around the centre. For 8 sides,
    // radius 0.5 and height 2 that gives about 0.707 * 2 = 1.414; a cone holds a third of its
    // prism.
    auto prism = [&](int n, float r, float h) { return n * 0.5f * r * r * std::sin(kPi2 / n) * h; };
    struct Case {
        const char* name;
        MeshBuilder builder;
        Vec3 inside;
        // The 8-sided cylinder has 16 side triangles and 6 in each cap, 28 in all; the 6-sided
        // cone has 6 and a base of 4.
        size_t triangles;
        float volume;
    };
    Case cases[] = {
        {"cylinder",
         MeshBuilder().cylinder({0, 1, 0}, 0.5f, 2, 8, {}),
         {0, 2, 0},
         28,
         prism(8, 0.5f, 2)},
        {"cone", MeshBuilder().cone({}, 1, 3, 6, {}), {0, 1, 0}, 10, prism(6, 1, 3) / 3},
        {"sphere", MeshBuilder().sphere({2, 0, 0}, 1, 3, 6, {}), {2, 0, 0}, 24, -1},
        {"rotated box", MeshBuilder().box({}, {1, 2, 3}, {}, Quat::euler(30, 45, 10)), {}, 12, 6},
        {"beam",
         MeshBuilder().beam({0, 0, 0}, {3, 4, 0}, 0.2f, {}),
         {1.5f, 2, 0},
         12,
         0.2f * 0.2f * 5},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshPtr m = c.builder.build(c.name);
        EXPECT_EQ(triangles(*m), c.triangles);
        expectOutward(*m, c.inside);
        // The sphere's -1 means no exact volume is given, so only the sign is checked, which still
        // catches a mesh turned inside out.
        if (c.volume > 0) {
            EXPECT_NEAR(volume(*m), c.volume, 1e-3f);
        } else {
            EXPECT_GT(volume(*m), 0);
        }
    }
}

TEST(MeshBuilder, ConcaveOutlineExtrudesIntoAClosedSolid) {
    // An L of three unit squares in either winding, extruded 2 deep.
    const Vec2 ccw[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Vec2 cw[] = {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}};
    for (auto outline : {std::span<const Vec2>(ccw), std::span<const Vec2>(cw)}) {
        MeshPtr m = MeshBuilder().extrude(outline, 2, {}).build("L");
        // Six outline points need 6 - 2 = 4 triangles per cap, and each of the six edges becomes a
        // side of two: 20 in all.
        EXPECT_EQ(triangles(*m), 4u * 2 + 6u * 2);
        EXPECT_NEAR(volume(*m), 6.0f, 1e-4f);
        expectVec(m->boundsMin(), {0, 0, -1});
        expectVec(m->boundsMax(), {2, 2, 1});
    }
}

TEST(MeshBuilder, PushedTransformsPlaceRotateAndMirror) {
    MeshBuilder b;
    b.push({10, 0, 0}, Quat::axisAngle(Vec3::up(), 90));
    b.box({}, {1, 2, 4}, {});
    b.pop();
    b.box({0, 5, 0}, {1, 1, 1}, {});
    MeshPtr m = b.build("placed");
    // The turned box spans 4 m in x and 1 m in z around x = 10; after the pop the second box
    // sits untouched at the origin.
    expectVec(m->boundsMin(), {-0.5f, -1, -0.5f});
    expectVec(m->boundsMax(), {12, 5.5f, 0.5f});
    float turnedMinX = 1e9f;
    // The first box built owns the first 36 vertices, so this measures the turned box alone.
    for (size_t i = 0; i < 36; ++i)
        turnedMinX = std::min(turnedMinX, m->vertices[i].position.x);
    EXPECT_NEAR(turnedMinX, 8, 1e-4f);

    MeshPtr mirrored = MeshBuilder()
                           .push(Mat4::trs({}, {}, {-1, 1, 1}))
                           .cylinder({2, 0, 0}, 0.5f, 1, 6, {})
                           .pop()
                           .build("mirrored");
    // Scaling x by -1 reverses the winding, so the triangles must be turned back for normals and
    // volume to come out right. The centre moves from x = 2 to x = -2.
    expectOutward(*mirrored, {-2, 0.5f, 0});
    EXPECT_GT(volume(*mirrored), 0);
}

TEST(MeshBuilder, BadInputIsLoggedAndLosesNothing) {
    LogCapture log;
    MeshBuilder b;
    b.pop();
    EXPECT_TRUE(log.contains(LogLevel::Error, "pop without a matching push"));
    b.cylinder({}, 1, 1, 2, {});
    EXPECT_TRUE(log.contains(LogLevel::Error, "frustum needs at least 3 sides, got 2"));
    // Two sides are raised to three: 6 side triangles and one for each cap.
    EXPECT_EQ(b.triangleCount(), 8u); // built as a triangle prism
    const Vec2 line[] = {{0, 0}, {1, 1}};
    b.extrude(line, 1, {});
    EXPECT_TRUE(log.contains(LogLevel::Error, "extrude needs an outline"));
    // The two-point outline added nothing, and the prism built before it is still there.
    EXPECT_EQ(b.triangleCount(), 8u);

    MeshPtr empty = MeshBuilder().build("nothing");
    EXPECT_TRUE(log.contains(LogLevel::Error, "mesh \"nothing\" has no triangles"));
    EXPECT_EQ(empty->name, "nothing");
    EXPECT_TRUE(empty->indices.empty());
}
