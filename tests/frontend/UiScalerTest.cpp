#include "frontend/ui/UiScaler.h"

#include "frontend/FrameRenderer.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

// A match of 0 follows the width and 1 the height. The cases fit scale = (width/1280)^(1-match) *
// (height/720)^match: at 2400 by 1080 the ratios are 1.875 and 1.5, and 0.5 gives the root of
// 2.8125, about 1.677.
struct ScaleCase {
    int width, height;
    float match;
    float scale;
    engine::Vec2 canvas;
};

class UiScalerCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(UiScalerCases, FillsTheDrawableWithOneScale) {
    const ScaleCase& c = GetParam();
    UiScaler scaler({1280, 720}, c.match);
    scaler.setDrawable(c.width, c.height);
    EXPECT_NEAR(scaler.scale(), c.scale, 1e-4f);
    EXPECT_NEAR(scaler.canvasSize().x, c.canvas.x, 0.05f);
    EXPECT_NEAR(scaler.canvasSize().y, c.canvas.y, 0.05f);
    // The canvas covers the drawable exactly: no letterbox on either axis.
    EXPECT_NEAR(scaler.canvasSize().x * scaler.scale(), float(c.width), 0.01f);
    // A tighter check than the one on the canvas size, because it multiplies the two results and
    // would show one being updated without the other.
    EXPECT_NEAR(scaler.canvasSize().y * scaler.scale(), float(c.height), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Drawables, UiScalerCases,
    ::testing::Values(ScaleCase{1280, 720, 0.5f, 1.0f, {1280, 720}},
                      ScaleCase{2560, 1440, 0.5f, 2.0f, {1280, 720}},
                      ScaleCase{640, 360, 0.0f, 0.5f, {1280, 720}},
                      // A 20:9 phone: matching height widens the canvas, matching width
                      // shortens it, and 0.5 meets in between (geometric mean of the two).
                      ScaleCase{2400, 1080, 1.0f, 1.5f, {1600, 720}},
                      ScaleCase{2400, 1080, 0.0f, 1.875f, {1280, 576}},
                      ScaleCase{2400, 1080, 0.5f, 1.6770510f, {1431.0835f, 643.9876f}},
                      // A tablet held upright.
                      ScaleCase{1536, 2048, 0.5f, 1.8475209f, {831.3844f, 1108.5125f}}));

TEST(UiScaler, MapsPointsBothWays) {
    UiScaler scaler;
    scaler.setDrawable(2400, 1080);
    engine::Vec2 reference{640, 360};
    engine::Vec2 pixels = scaler.toPixels(reference);
    EXPECT_NEAR(pixels.x, 640 * scaler.scale(), 1e-3f);
    EXPECT_NEAR(pixels.y, 360 * scaler.scale(), 1e-3f);
    engine::Vec2 back = scaler.toReference(pixels);
    EXPECT_NEAR(back.x, 640, 1e-3f);
    EXPECT_NEAR(back.y, 360, 1e-3f);
    // The drawable's far corner is the canvas's far corner.
    engine::Vec2 corner = scaler.toReference({2400, 1080});
    EXPECT_NEAR(corner.x, scaler.canvasSize().x, 1e-2f);
    EXPECT_NEAR(corner.y, scaler.canvasSize().y, 1e-2f);
}

TEST(UiScaler, ChangingTheMatchRescalesAtOnce) {
    UiScaler scaler({1280, 720}, 0);
    scaler.setDrawable(2400, 1080);
    EXPECT_NEAR(scaler.scale(), 1.875f, 1e-4f);
    // No new setDrawable() call follows, so the scaler must remember the drawable and work out
    // 1080/720 = 1.5 by itself; the canvas becomes 2400/1.5 = 1600 wide.
    scaler.setMatch(1);
    EXPECT_NEAR(scaler.scale(), 1.5f, 1e-4f);
    EXPECT_NEAR(scaler.canvasSize().x, 1600, 0.05f);
}

TEST(UiScaler, DegenerateDrawableKeepsAFiniteScale) {
    UiScaler scaler;
    scaler.setDrawable(0, 0);
    // Mapping back to the canvas divides by the scale, so a scale of zero would give infinities.
    EXPECT_GT(scaler.scale(), 0);
    EXPECT_TRUE(std::isfinite(scaler.toReference({10, 10}).x));
}

// On tablets of known density the canvas keeps a phone's unit size, so the controls pinned
// 518 units above a bottom corner (the weapon button's top) stay within a thumb's 60 mm.
TEST(UiScalerTest, TabletsKeepThumbControlsWithinReach) {
    constexpr float kThumbControlUnits = 518, kReachMm = 60;
    struct Case {
        const char* what;
        Window::Size drawable;
        std::optional<float> dpi;
        bool capped;
    };
    const Case cases[] = {
        {"a 9.7-inch 4:3 tablet", {2048, 1536}, 264, true},
        {"a 10-inch 16:10 tablet", {1280, 800}, 149, true},
        {"a 6.4-inch phone", {2400, 1080}, 411, false},
        {"a desktop window", {1280, 720}, 96, false},
        {"a screen of unknown density", {2048, 1536}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float cap = FrameRenderer::tabletScaleCap(c.drawable, c.dpi);
        EXPECT_EQ(cap > 0, c.capped);
        UiScaler scaler({1280, 720}, c.drawable.width * 720 >= c.drawable.height * 1280 ? 1 : 0);
        scaler.setMaxScale(cap);
        scaler.setDrawable(c.drawable.width, c.drawable.height);
        // The reference always fits, and the canvas still covers the drawable.
        EXPECT_GE(scaler.canvasSize().x, 1280 - 0.05f);
        EXPECT_GE(scaler.canvasSize().y, 720 - 0.05f);
        EXPECT_NEAR(scaler.canvasSize().x * scaler.scale(), float(c.drawable.width), 0.01f);
        if (c.capped) {
            EXPECT_LE(kThumbControlUnits * scaler.scale() / *c.dpi * 25.4f, kReachMm);
        }
    }
}

} // namespace
} // namespace frontend
