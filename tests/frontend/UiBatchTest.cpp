/*
 * Checks that finishing a UI batch groups triangles into few runs without changing what ends up on
 * top. Seeded random scenes are built and finished, then each triangle is traced back to its
 * primitive through the vertex counts recorded while building. Triangles are compared in the order
 * the runs draw them, and each run's shader and glyph page must suit its content.
 */
#include "frontend/ui/UiBatch.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace frontend {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kGrey{0.3f, 0.3f, 0.3f, 0.8f};

// An axis-aligned box. The comparisons are strict, so boxes that merely share an edge do not
// overlap and may be drawn in either order.
struct Bounds {
    float x0, y0, x1, y1;
    bool overlaps(const Bounds& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};

/// Where the scene's glyphs of a page sit in it, so a test can tell their page.
Vec2 pageUv(int page) {
    // Page 0 starts at u 0.2 and page 1 at 0.5. Glyphs are 0.1 wide, so the two ranges never meet.
    return {0.2f + 0.3f * float(page), 0.2f};
}

/// A scene of random primitives, some overlapping, on two glyph pages; `ends` gets the vertex
/// count after each primitive, so a vertex tells which primitive it is of.
UiBatch randomScene(unsigned seed, std::vector<size_t>& ends) {
    // The seed alone decides the scene, so a failure that names its seed can be replayed.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> at(0, 600), size(8, 240);
    UiBatch batch;
    for (int i = 0; i < 60; ++i) {
        const float x = at(random), y = at(random), w = size(random), h = size(random);
        switch (random() % 4) {
        case 0:
            batch.shape({x, y, w, h}, kGrey, std::min(w, h) * 0.25f, Color{1, 1, 1, 1}, 2);
            break;
        case 1:
            batch.shape({x, y, w, w}, kGrey, w * 0.5f); // a disc
            break;
        case 2: {
            // A right triangle with its right angle at (x, y); the centre passed below is its
            // centroid, a third of the way along each side.
            const std::array<Vec2, 3> outline{Vec2{x, y}, Vec2{x + w, y}, Vec2{x, y + h}};
            batch.polygon({x + w / 3, y + h / 3}, outline, kGrey);
            break;
        }
        default: {
            const int page = int(random() % 2);
            const Vec2 uv = pageUv(page);
            batch.glyph({x, y, w / 4, h / 4}, uv, uv + Vec2{0.1f, 0.1f}, kGrey, page);
        }
        }
        ends.push_back(batch.vertices().size());
    }
    return batch;
}

TEST(UiBatchTest, FinishingBatchesByShaderYetKeepsTheOrderOfWhatOverlaps) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::vector<size_t> ends;
        UiBatch batch = randomScene(seed, ends);
        batch.finish();
        auto primitive = [&](uint32_t vertex) {
            // Finds the first end beyond the vertex: with ends 4 and 8, vertex 3 gives 0 and
            // vertex 4 gives 1. This relies on finish() reordering indices while the vertices stay
            // where they were added.
            return uint32_t(std::upper_bound(ends.begin(), ends.end(), size_t(vertex)) -
                            ends.begin());
        };
        const auto& v = batch.vertices();
        const auto& idx = batch.indices();
        struct Drawn {
            uint32_t painted; // its primitive's place in painter's order
            uint32_t corner;
            Bounds bounds;
            const UiBatch::Run* run;
        };
        std::vector<Drawn> drawn;
        for (const UiBatch::Run& run : batch.runs())
            for (uint32_t i = run.first; i < run.first + run.count; i += 3) {
                // Starts inside out so that the first corner sets all four sides.
                Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
                for (uint32_t k = 0; k < 3; ++k) {
                    const UiBatch::Vertex& c = v[idx[i + k]];
                    b = {std::min(b.x0, c.x), std::min(b.y0, c.y), std::max(b.x1, c.x),
                         std::max(b.y1, c.y)};
                }
                drawn.push_back({primitive(idx[i]), idx[i], b, &run});
            }
        size_t covered = 0;
        for (const UiBatch::Run& run : batch.runs())
            covered += run.count;
        ASSERT_EQ(covered, idx.size()) << "the runs cover every index once";
        // The list is in drawing order, so a is drawn before b. Equal places are allowed because
        // one primitive has several triangles. Boxes can overlap where the triangles do not, which
        // makes the check stricter than the picture needs.
        for (size_t a = 0; a < drawn.size(); ++a)
            for (size_t b = a + 1; b < drawn.size(); ++b)
                if (drawn[a].bounds.overlaps(drawn[b].bounds)) {
                    ASSERT_LE(drawn[a].painted, drawn[b].painted)
                        << "seed " << seed << ": an overlapping later triangle went first";
                }
        for (const Drawn& d : drawn) {
            const UiBatch::Vertex& corner = v[d.corner];
            for (int page : {0, 1}) {
                // Exact comparison works because the glyph's u came from this same function. Only
                // triangles whose first corner is on a glyph's left edge are checked here.
                if (corner.atlasU == pageUv(page).x) {
                    ASSERT_TRUE(!d.run->plain && d.run->page == page) << "a glyph off its page";
                }
            }
            if (corner.halfWidth < 1e5f) {
                ASSERT_FALSE(d.run->plain) << "a shape's edge needs the shaped shader";
            }
        }
        EXPECT_LT(batch.runs().size(), 60u) << "seed " << seed << ": fewer runs than primitives";
    }
}

} // namespace
} // namespace frontend
