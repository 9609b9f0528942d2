#include "frontend/world/detail/GroundDetail.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using frontend::GroundDetail;

namespace {

struct Look {
    const char* name;
    engine::Vec3 scale, contrast, accent;
};

// A fine grain of many repeats across the broad patches, one of few, and a speckled one.
const Look kLooks[] = {
    {"grass", {3.1f, 0.21f, 0}, {0.32f, 0.42f, 0.05f}, {0.78f, 0.69f, 0.44f}},
    {"asphalt", {7.3f, 0.17f, 0}, {0.22f, 0.3f, 0.18f}, {0.55f, 0.54f, 0.63f}},
    {"gravel", {9.1f, 0.33f, 0}, {0.28f, 0.3f, 0.45f}, {0.63f, 0.6f, 0.56f}},
};

int channel(const GroundDetail::Bake& b, int x, int y, int k) {
    return b.texels[(size_t(y) * size_t(b.size) + size_t(x)) * 4 + size_t(k)];
}

} // namespace

TEST(GroundDetail, EachLookBakesATileThatWrapsWithoutASeam) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        GroundDetail::Bake b = GroundDetail::bake(look.scale, look.contrast, look.accent);
        ASSERT_GT(b.size, 0);
        EXPECT_LE(b.size, 1024);
        EXPECT_FLOAT_EQ(b.tileMetres, 4 / look.scale.y) << "one period of the broad patches";
        // Across the wrap the pattern steps no more than it does between any two neighbours
        // inside the tile.
        int inside = 0, wrap = 0;
        for (int i = 0; i < b.size; ++i)
            for (int k = 0; k < 3; ++k) {
                for (int j = 0; j + 1 < b.size; ++j)
                    inside =
                        std::max({inside, std::abs(channel(b, j + 1, i, k) - channel(b, j, i, k)),
                                  std::abs(channel(b, i, j + 1, k) - channel(b, i, j, k))});
                wrap = std::max({wrap, std::abs(channel(b, 0, i, k) - channel(b, b.size - 1, i, k)),
                                 std::abs(channel(b, i, 0, k) - channel(b, i, b.size - 1, k))});
            }
        EXPECT_GT(inside, 0) << "a pattern at all";
        EXPECT_LE(wrap, inside);
    }
}

TEST(GroundDetail, PlainGroundBakesNothingAndALookWithoutContrastKeepsItsColour) {
    EXPECT_EQ(GroundDetail::bake({}, {}, {1, 1, 1}).size, 0);
    // An accent the patches drift to that is the colour itself, and no contrast: every texel is
    // the multiplier 1.
    const float same = 1 / 1.3f;
    GroundDetail::Bake b = GroundDetail::bake({3, 0.2f, 0}, {}, {same, same, same});
    ASSERT_GT(b.size, 0);
    const int one = int(255 / GroundDetail::kRange + 0.5f);
    for (size_t i = 0; i < b.texels.size(); i += 4)
        ASSERT_EQ(b.texels[i], one) << "texel " << i / 4;
}
