#include "frontend/world/MergedGeometry.h"

#include <gtest/gtest.h>
#include <optional>

namespace frontend {
namespace {

using Vertex = MergedGeometry::Vertex;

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

TEST(MergedGeometry, PlacesCornersInWorldSpaceKeepingTheFrontOfMirroredInstances) {
    struct Case {
        bool mirrored;
        int second, third; // the mesh corners that land second and third
    };
    for (Case c : {Case{false, 1, 2}, Case{true, 2, 1}}) {
        MergedGeometry merged;
        merged.add(kTriangle, {kModel, kNormal, kWhite, 0.25f, c.mirrored}, false);
        ASSERT_EQ(merged.objects().size(), 3u) << c.mirrored;
        EXPECT_TRUE(merged.ground().empty());
        const int order[3] = {0, c.second, c.third};
        for (int i = 0; i < 3; ++i) {
            const Vertex& v = merged.objects()[size_t(i)];
            const MeshCache::GpuVertex& from = kTriangle[size_t(order[i])];
            expectPosition(v, 10 + 2 * from.position[0], 20 + 2 * from.position[1],
                           30 + 2 * from.position[2]);
            EXPECT_FLOAT_EQ(v.normal[1], 4) << "left for the shader to normalise";
            EXPECT_EQ(v.color[0], from.color[0]);
            EXPECT_EQ(v.color[1], from.color[1]);
            EXPECT_FLOAT_EQ(v.emissive, 0.25f);
        }
    }
}

TEST(MergedGeometry, WithAnEyeOnlyTrianglesFacingItAreKept) {
    // The placed triangle faces along (1, 1, 1) from about (10, 20, 30); a mirrored instance
    // (x scaled by -1) faces along (-1, 1, 1) from about (-10, 20, 30).
    constexpr float kMirror[16] = {-2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, -10, 20, 30, 1};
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
                   false);
        EXPECT_EQ(merged.objects().size(), c.kept) << c.view;
    }
}

TEST(MergedGeometry, TintsMultiplyTheColoursWithinZeroAndOne) {
    MergedGeometry merged;
    const float tint[4] = {0.5f, 2, -1, 1};
    merged.add(kTriangle, {kModel, kNormal, tint, 0, false}, true);
    ASSERT_EQ(merged.ground().size(), 3u);
    EXPECT_TRUE(merged.objects().empty());
    EXPECT_EQ(merged.ground()[0].color[0], 100);
    EXPECT_EQ(merged.ground()[1].color[1], 100) << "a tint over 1 counts as 1";
    EXPECT_EQ(merged.ground()[2].color[2], 0) << "a negative tint counts as 0";
    EXPECT_EQ(merged.ground()[2].color[3], 255);
}

TEST(MergedGeometry, InstancesAppendUntilCleared) {
    MergedGeometry merged;
    merged.add(kTriangle, {kModel, kNormal, kWhite, 0, false}, false);
    merged.add(kTriangle, {kModel, kNormal, kWhite, 0, false}, false);
    merged.add(kTriangle, {kModel, kNormal, kWhite, 0, false}, true);
    EXPECT_EQ(merged.objects().size(), 6u);
    EXPECT_EQ(merged.ground().size(), 3u);
    merged.clear();
    EXPECT_TRUE(merged.objects().empty());
    EXPECT_TRUE(merged.ground().empty());
}

} // namespace
} // namespace frontend
