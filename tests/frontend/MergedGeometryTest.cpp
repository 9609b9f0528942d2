/*
 * Checks the geometry that is built by writing mesh instances, already placed in the world, into
 * one of three vertex lists. One test triangle goes through add() with different matrices, tints,
 * flags, eyes and views, and the lists are read back. The tests set the eye or the view before the
 * add() it should affect, since a later view does not re-sort what is already in a list.
 */
#include "frontend/world/detail/MergedGeometry.h"

#include <gtest/gtest.h>
#include <optional>

namespace frontend {
namespace {

using Vertex = MergedGeometry::Vertex;
using List = MergedGeometry::List;

// One triangle: corners at x = 1, y = 1 and z = 1, facing up, in three colours.
const std::vector<MeshCache::GpuVertex> kTriangle = {
    {{1, 0, 0}, {0, 1, 0}, {200, 0, 0, 255}},
    {{0, 1, 0}, {0, 1, 0}, {0, 100, 0, 255}},
    {{0, 0, 1}, {0, 1, 0}, {0, 0, 51, 255}},
};

// Scale 2 then move by (10, 20, 30), by columns; its normal matrix (the cofactors) is 4 I.
constexpr float kModel[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 10, 20, 30, 1};
constexpr float kNormal[9] = {4, 0, 0, 0, 4, 0, 0, 0, 4};
constexpr float kWhite[4] = {1, 1, 1, 1};

void expectPosition(const Vertex& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.position[0], x);
    EXPECT_FLOAT_EQ(v.position[1], y);
    EXPECT_FLOAT_EQ(v.position[2], z);
}

// Of what add() is given, only the mirrored flag differs between the two cases; the matrix is the
// same. So the corners land at the same points, the first at (12, 20, 30), but the mirrored case
// swaps the second and third, which turns the winding round.
TEST(MergedGeometry, PlacesCornersInWorldSpaceKeepingTheFrontOfMirroredInstances) {
    struct Case {
        bool mirrored;
        int second, third; // the mesh corners that land second and third
    };
    for (Case c : {Case{false, 1, 2}, Case{true, 2, 1}}) {
        MergedGeometry merged;
        merged.add(kTriangle, {kModel, kNormal, kWhite, 0.25f, c.mirrored}, List::Within);
        ASSERT_EQ(merged.vertices(List::Within).size(), 3u) << c.mirrored;
        EXPECT_TRUE(merged.vertices(List::Ground).empty());
        const int order[3] = {0, c.second, c.third};
        for (int i = 0; i < 3; ++i) {
            const Vertex& v = merged.vertices(List::Within)[size_t(i)];
            const MeshCache::GpuVertex& from = kTriangle[size_t(order[i])];
            expectPosition(v, 10 + 2 * from.position[0], 20 + 2 * from.position[1],
                           30 + 2 * from.position[2]);
            // The normal (0, 1, 0) goes through a matrix with 4 on the diagonal and so comes out
            // with length 4.
            EXPECT_FLOAT_EQ(v.normal[1], 4) << "left for the shader to normalise";
            EXPECT_EQ(v.color[0], from.color[0]);
            EXPECT_EQ(v.color[1], from.color[1]);
            EXPECT_FLOAT_EQ(v.emissive, 0.25f);
        }
    }
}

// The placed corners lie in the plane x + y + z = 62. The eye in front sums to 180 and the one
// behind to -120, while (20, 22, 20) sums to exactly 62 and the triangle is dropped. That last eye
// is higher than the first corner, so a test on the upward vertex normals would have kept the
// triangle; it is the plane of the corners that counts.
TEST(MergedGeometry, WithAnEyeOnlyTrianglesFacingItAreKept) {
    // The placed triangle faces along (1, 1, 1) from about (10, 20, 30); a mirrored instance
    // (x scaled by -1) faces along (-1, 1, 1) from about (-10, 20, 30).
    constexpr float kMirror[16] = {-2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, -10, 20, 30, 1};
    // The plain cofactors of this mirror are 4, -4, -4; here their sign is turned so that a normal
    // pointing up still points up.
    constexpr float kMirrorNormal[9] = {-4, 0, 0, 0, 4, 0, 0, 0, 4};
    struct Case {
        const char* view;
        bool mirrored;
        std::optional<engine::Vec3> eye;
        size_t kept;
    };
    const Case cases[] = {
        {"in front", false, engine::Vec3{50, 60, 70}, 3},
        {"behind", false, engine::Vec3{-50, -40, -30}, 0},
        {"edge on", false, engine::Vec3{20, 22, 20}, 0},
        {"no eye", false, std::nullopt, 3},
        {"mirrored, in front", true, engine::Vec3{-50, 60, 70}, 3},
        {"mirrored, behind", true, engine::Vec3{30, -40, -30}, 0},
    };
    for (const Case& c : cases) {
        MergedGeometry merged;
        merged.setEye(c.eye);
        merged.add(kTriangle,
                   {c.mirrored ? kMirror : kModel, c.mirrored ? kMirrorNormal : kNormal, kWhite, 0,
                    c.mirrored},
                   List::Within);
        EXPECT_EQ(merged.vertices(List::Within).size(), c.kept) << c.view;
    }
}

TEST(MergedGeometry, OfWhatCrossesTheViewsEdgeTheTrianglesWhollyWithinItGoWithTheRest) {
    // With the identity as the view, the clip volume is the cube from -1 to 1; kModel places the
    // triangle far outside it, a fifth of the mesh's size leaves it inside.
    constexpr float kSmall[16] = {0.2f, 0, 0, 0, 0, 0.2f, 0, 0, 0, 0, 0.2f, 0, 0, 0, 0, 1};
    constexpr float kSmallNormal[9] = {0.04f, 0, 0, 0, 0.04f, 0, 0, 0, 0.04f};
    MergedGeometry merged;
    // Sorting happens as an instance is added. This one comes before there is a view, so it stays
    // in Crossing. The second, with corners at 0.2, moves to Within, and the third, around (10,
    // 20, 30), stays. That makes 3 and 6 vertices.
    merged.add(kTriangle, {kSmall, kSmallNormal, kWhite, 0, false}, List::Crossing);
    EXPECT_EQ(merged.vertices(List::Crossing).size(), 3u) << "no view yet: it stays";
    merged.setView(engine::Mat4{}); // the identity
    merged.add(kTriangle, {kSmall, kSmallNormal, kWhite, 0, false}, List::Crossing);
    merged.add(kTriangle, {kModel, kNormal, kWhite, 0, false}, List::Crossing);
    EXPECT_EQ(merged.vertices(List::Within).size(), 3u);
    EXPECT_EQ(merged.vertices(List::Crossing).size(), 6u);
    EXPECT_FLOAT_EQ(merged.vertices(List::Within)[0].position[0], 0.2f);
}

TEST(MergedGeometry, TintsMultiplyTheColoursWithinZeroAndOne) {
    MergedGeometry merged;
    const float tint[4] = {0.5f, 2, -1, 1};
    merged.add(kTriangle, {kModel, kNormal, tint, 0, false}, List::Ground);
    ASSERT_EQ(merged.vertices(List::Ground).size(), 3u);
    EXPECT_TRUE(merged.vertices(List::Within).empty());
    // 200 x 0.5 is 100. In the next two checks the tints 2 and -1 are first held to 1 and 0,
    // giving 100 and 0.
    EXPECT_EQ(merged.vertices(List::Ground)[0].color[0], 100);
    EXPECT_EQ(merged.vertices(List::Ground)[1].color[1], 100) << "a tint over 1 counts as 1";
    EXPECT_EQ(merged.vertices(List::Ground)[2].color[2], 0) << "a negative tint counts as 0";
    EXPECT_EQ(merged.vertices(List::Ground)[2].color[3], 255);
}

// Each add() of the one triangle appends three vertices to its list and leaves the others alone.
TEST(MergedGeometry, InstancesAppendUntilCleared) {
    MergedGeometry merged;
    merged.add(kTriangle, {kModel, kNormal, kWhite, 0, false}, List::Within);
    merged.add(kTriangle, {kModel, kNormal, kWhite, 0, false}, List::Within);
    merged.add(kTriangle, {kModel, kNormal, kWhite, 0, false}, List::Crossing);
    merged.add(kTriangle, {kModel, kNormal, kWhite, 0, false}, List::Ground);
    EXPECT_EQ(merged.vertices(List::Within).size(), 6u);
    EXPECT_EQ(merged.vertices(List::Crossing).size(), 3u);
    EXPECT_EQ(merged.vertices(List::Ground).size(), 3u);
    merged.clear();
    for (List list : {List::Within, List::Crossing, List::Ground})
        EXPECT_TRUE(merged.vertices(list).empty());
}

} // namespace
} // namespace frontend
