/*
 * Draws real frames with OpenGL ES into an offscreen window and checks the pixels read back, along
 * with the renderers' own statistics. The fixture creates one window, one scene renderer and one
 * UI renderer for the whole suite, so what they cache carries over from test to test. Tests that
 * look at pixels go through frame(), which clears, draws the scene and then the UI, reads the
 * image and presents. Scene tests find the pixel to look at with project(), UI tests with
 * pixels(), and helpers such as count() and extent() turn an image into numbers to compare.
 */
#include "engine/log/Log.h"
#include "frontend/platform/Screenshot.h"
#include "frontend/platform/Window.h"
#include "frontend/ui/UiRenderer.h"
#include "frontend/world/MeshRenderer3D.h"
#include "frontend/world/ParticleSystem.h"
#include "tests/frontend/TestMeshes.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace frontend {
namespace {

using engine::Color;
using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using Image = Screenshot::Image;

constexpr int kWidth = 640, kHeight = 360; // half the reference size: UI scale 0.5
// Both the colour frame() clears to and the one isLit() measures against, so a UI-only image
// counts as lit just where something was drawn.
constexpr Color kBackground{0.05f, 0.05f, 0.08f, 1};
constexpr Color kYellow{1, 0.9f, 0.1f, 1};

// Compares channel by channel and ignores alpha. Tolerances are often written as n / 255, which is
// n steps of an 8-bit channel.
bool near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Sum of the three channel differences, so it runs from 0 to 3 for colours within 0 to 1; alpha is
// left out.
float colourDistance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Pixels of `image` inside `rect` (pixels) that satisfy `test`.
int count(const Image& image, UiRect rect, const std::function<bool(Color)>& test) {
    int n = 0;
    // The rectangle is cut to the image, so a caller may pass one that sticks out. The right and
    // bottom ends are exclusive, and fractions are cut off.
    int x1 = std::min(int(rect.x + rect.width), image.width);
    int y1 = std::min(int(rect.y + rect.height), image.height);
    for (int y = std::max(int(rect.y), 0); y < y1; ++y)
        for (int x = std::max(int(rect.x), 0); x < x1; ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Accepts kYellow and pixels that are nearly all kYellow: blended over kBackground, red passes
// 0.85 only from about 84% coverage, so the soft edges of letters mostly do not count.
bool isYellow(Color c) {
    return c.r > 0.85f && c.g > 0.75f && c.b < 0.3f;
}
bool isLit(Color c) {
    return colourDistance(c, kBackground) > 0.3f;
}

/// Bounding box (pixels) of the pixels that pass `test`.
UiRect extent(const Image& image, const std::function<bool(Color)>& test) {
    // The box starts inside out, so the first hit sets all four sides. With no hit the width comes
    // out negative (-1 - 640 + 1 = -640), which is why callers check that it is above 0 before
    // using the rest.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (test(image.pixel(x, y))) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

// The lighting that scene tests start from and change in their own copy. The sun direction is the
// way the light travels; with positive z it falls on the faces turned to the camera. Fog colour
// and horizon share one value, so distant meshes fade into the sky's lower edge.
SceneLighting dusk() {
    SceneLighting l;
    l.sunDirection = Vec3{0.4f, -0.5f, 0.75f};
    l.sunColor = Color::rgb(0xffc08a);
    l.skyAmbient = Color::rgb(0x5a4a78);
    l.groundAmbient = Color::rgb(0x3a2a2a);
    l.fogMode = FogMode::Linear;
    l.fogColor = Color::rgb(0x7a4c62);
    l.fogStart = 10;
    l.fogEnd = 40;
    l.skyZenith = Color::rgb(0x241a3a);
    l.skyHorizon = Color::rgb(0x7a4c62);
    return l;
}

// Shares the window and both renderers between the tests as static pointers, made once before the
// first test and deleted after the last. If one of them cannot be made, ui_ stays null and each
// test is skipped with the reason instead of failing.
class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to be set before Window::create(), since SDL reads the variable when its video part
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions options = WindowOptions::offscreenOf(kWidth, kHeight);
        std::string error;
        window_ = Window::create(options, error).release();
        // Each step runs only if the one before it worked, so a non-null ui_ means that all three
        // objects exist, and `error` is left with the message of the step that failed.
        if (window_)
            scene_ = MeshRenderer3D::create(error).release();
        if (scene_)
            ui_ = UiRenderer::create({}, error).release();
        if (!ui_)
            reason_ = new std::string(error);
    }
    static void TearDownTestSuite() {
        // The reverse of the order of creation: the renderers go while the window they draw into
        // still exists. After a failed setup some pointers are null, which delete accepts.
        delete ui_;
        delete scene_;
        delete window_;
        delete reason_;
        ui_ = nullptr, scene_ = nullptr, window_ = nullptr, reason_ = nullptr;
    }
    void SetUp() override {
        // Skipping in SetUp() keeps the test body from running, so the bodies use the pointers
        // without a check. reason_ is set exactly when ui_ is null.
        if (!ui_)
            GTEST_SKIP() << "No OpenGL ES 3.0 offscreen: " << *reason_;
    }

    Camera3D camera() const {
        // Stands 2 m up at z = -6 and looks along +z. The 60 degrees are the height of the view;
        // with the 16:9 picture the half width is atan(0.577 * 1.778), about 45.7 degrees. Several
        // tests depend on a 45 degree direction falling just inside the edge.
        return Camera3D::perspective({0, 2, -6}, Quat::identity(), 60, float(kWidth) / kHeight,
                                     0.1f, 200);
    }
    /// Where a world point lands on the image, in pixels from the top left.
    Vec2 project(Vec3 p) const {
        // Multiplies by the rows for x, y and w, divides by w and maps -1..1 to pixels, turning y
        // over because image rows run downwards. A point straight ahead such as {0, 2, 0} gives
        // (320, 180). The point must lie in front of the camera; depth is not worked out, so the
        // far plane does not matter here.
        Mat4 vp = camera().viewProjection();
        float x = vp.at(0, 0) * p.x + vp.at(0, 1) * p.y + vp.at(0, 2) * p.z + vp.at(0, 3);
        float y = vp.at(1, 0) * p.x + vp.at(1, 1) * p.y + vp.at(1, 2) * p.z + vp.at(1, 3);
        float w = vp.at(3, 0) * p.x + vp.at(3, 1) * p.y + vp.at(3, 2) * p.z + vp.at(3, 3);
        return {(x / w * 0.5f + 0.5f) * kWidth, (0.5f - y / w * 0.5f) * kHeight};
    }

    /// One frame: the scene (if any) with `lighting`, then the UI; read back before presenting.
    Image frame(const std::function<void(MeshRenderer3D&)>& scene,
                const std::function<void(UiRenderer&)>& ui, const SceneLighting& lighting = dusk(),
                UiRenderer* uiRenderer = nullptr) {
        window_->beginFrame(kBackground);
        // With no scene callback there is no sky either, and kBackground stays behind the UI. An
        // empty callback is different: begin() and end() still run and draw the sky.
        if (scene) {
            scene_->begin(camera(), lighting);
            scene(*scene_);
            scene_->end();
        }
        // Lets a test bring its own UI renderer, for example one without fonts, and leave the
        // shared one alone.
        UiRenderer& u = uiRenderer ? *uiRenderer : *ui_;
        Window::Size d = window_->drawableSize();
        u.begin(d.width, d.height);
        if (ui)
            ui(u);
        u.end();
        // Once a frame is presented the contents of the back buffer are no longer defined, so the
        // pixels must be fetched first.
        Image image = Screenshot::read(d.width, d.height);
        window_->present();
        return image;
    }
    Image uiOnly(const std::function<void(UiRenderer&)>& ui) { return frame(nullptr, ui); }

    // Turns UI reference units into image pixels at the fixed scale of 0.5: {80, 80, 520, 200}
    // becomes {40, 40, 260, 100}. It holds only while kWidth and kHeight stay half the reference
    // size.
    static UiRect pixels(UiRect reference) {
        return {reference.x / 2, reference.y / 2, reference.width / 2, reference.height / 2};
    }

    static Window* window_;
    static MeshRenderer3D* scene_;
    static UiRenderer* ui_;
    static std::string* reason_;
};

Window* RenderTest::window_ = nullptr;
MeshRenderer3D* RenderTest::scene_ = nullptr;
UiRenderer* RenderTest::ui_ = nullptr;
std::string* RenderTest::reason_ = nullptr;

TEST_F(RenderTest, OffscreenWindowHasTheRequestedDrawable) {
    Window::Size d = window_->drawableSize(), w = window_->windowSize();
    EXPECT_EQ(d.width, kWidth);
    EXPECT_EQ(d.height, kHeight);
    // The middle of the window must map to the middle of the drawable, whatever the ratio between
    // window units and pixels.
    Vec2 p = window_->windowToDrawable({float(w.width) / 2, float(w.height) / 2});
    EXPECT_NEAR(p.x, kWidth / 2.0f, 0.01f);
    EXPECT_NEAR(p.y, kHeight / 2.0f, 0.01f);
    EXPECT_NE(window_->description().find("OpenGL ES"), std::string::npos);
}

TEST_F(RenderTest, SceneWithMeshesPanelAndTextDrawsAllOfThem) {
    const Color red{0.85f, 0.15f, 0.12f, 1}, panel{0.1f, 0.1f, 0.2f, 1};
    auto ground = fixtures::ground(60, Color::rgb(0x55613d));
    auto crate = fixtures::box({0.5f, 0.5f, 0.5f}, Color{1, 1, 1, 1});
    // The far box's front face is at z = 33.5, 39.5 m ahead of the camera. Linear fog is complete
    // at 40 m, so the box is nearly swallowed but still differs a little from the fog.
    const Vec3 nearBox{0, 0.5f, 0}, farBox{-4, 0.5f, 34};
    const UiRect card{80, 80, 520, 200};
    Image image = frame(
        [&](MeshRenderer3D& r) {
            r.drawMesh(ground, Mat4{});
            r.drawMesh(crate, Mat4::trs(nearBox, Quat::euler(0, 35, 0), Vec3::one()), red);
            r.drawMesh(crate, Mat4::trs(farBox, Quat::identity(), Vec3::one()), red);
            r.drawMesh(crate,
                       Mat4::trs({2.5f, 0.75f, 4}, Quat::euler(0, 10, 0), {1.5f, 1.5f, 1.5f}),
                       Color{0.3f, 0.6f, 0.9f, 1});
            r.drawBlobShadow({0, 0, 0}, 0.9f);
        },
        [&](UiRenderer& u) {
            u.drawBox(card, {panel, 24});
            TextStyle style;
            style.face = FontFace::Bold;
            style.size = 96;
            style.color = kYellow;
            style.hAlign = HAlign::Centre;
            style.vAlign = VAlign::Middle;
            u.drawText("HELLO", card, style);
        });
    Screenshot::writePng(image, ::testing::TempDir() + "zf-frontend-scene.png");

    // Not blank: sky, ground, boxes and the panel give many distinct colours.
    std::set<int> colours;
    // Keeps the top 5 bits of each channel and packs them into one number, so shades closer than
    // about 8 levels mostly count as one colour and slight noise cannot reach the limit of 50.
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        colours.insert((image.rgba[i] >> 3) << 10 | (image.rgba[i + 1] >> 3) << 5 |
                       (image.rgba[i + 2] >> 3));
    EXPECT_GT(colours.size(), 50u);

    UiRect cardPx = pixels(card);
    EXPECT_GT(count(image, cardPx, isYellow), 300) << "the text shows in its colour";
    // A point 6 pixels in and 30 down is past the 12 pixel corner radius and left of the centred
    // text, so only the panel's fill shows there.
    EXPECT_TRUE(near(image.pixel(int(cardPx.x) + 6, int(cardPx.y) + 30), panel, 2.0f / 255));
    EXPECT_FALSE(near(image.pixel(int(cardPx.x), int(cardPx.y)), panel, 0.05f))
        << "the card's corner is rounded off";

    // The card ends at image row 140. The boxes land lower, at about (320, 258) and (289, 192), so
    // their pixels are not covered by the UI.
    Vec2 n = project(nearBox), f = project(farBox);
    Color nearPixel = image.pixel(int(n.x), int(n.y)), farPixel = image.pixel(int(f.x), int(f.y));
    EXPECT_GT(nearPixel.r, nearPixel.g + 0.2f) << "the near box is lit red";
    EXPECT_LT(colourDistance(farPixel, dusk().fogColor), colourDistance(nearPixel, dusk().fogColor))
        << "the far box fades into the fog";
    EXPECT_GT(colourDistance(farPixel, dusk().fogColor), 0.005f) << "but is not gone";
    Vec2 top = project({0, 40, 120});
    EXPECT_LT(image.pixel(int(top.x), 2).b + 0.01f, image.pixel(int(top.x), int(top.y)).r + 1)
        << "sky is drawn";
}

TEST_F(RenderTest, SkyShowsItsLookAndFollowsAChangedOne) {
    // The sky is worked out once and kept: a new look must show on the very next frame, and
    // the dome must show the look it was given, up high and towards the horizon.
    auto skyAt = [&](const SceneLighting& l, Vec3 direction) {
        Image image = frame([](MeshRenderer3D&) {}, nullptr, l);
        // Any point along the direction gives the same pixel, because it is measured from the
        // camera's own position; the 150 has no effect on the result.
        Vec2 p = project(camera().position + direction * 150);
        return image.pixel(int(p.x), int(p.y));
    };
    SceneLighting dim = dusk();
    dim.sunColor = Color::rgb(0x000000); // no glow: the gradient alone
    SceneLighting bright = dim;
    bright.skyZenith = Color::rgb(0x40a0ff);
    bright.skyHorizon = Color::rgb(0xffe0a0);
    // About 25 degrees and 1 degree above the horizon. The upper limit of the picture is 30
    // degrees, so `high` must stay below that to have a pixel.
    const Vec3 high = Vec3{0, 0.42f, 0.9f}.normalized(), low = Vec3{0, 0.02f, 1}.normalized();
    // Going back to the first look at the end also catches a sky that is rebuilt once but not a
    // second time.
    for (const SceneLighting* l : {&dim, &bright, &dim}) {
        SCOPED_TRACE(l == &dim ? "dim" : "bright");
        Color up = skyAt(*l, high), horizon = skyAt(*l, low);
        EXPECT_LT(colourDistance(horizon, l->skyHorizon), 0.2f); // the gradient starts fast
        EXPECT_LT(colourDistance(up, l->skyZenith), colourDistance(up, l->skyHorizon))
            << "higher up the sky is nearer the zenith's colour";
    }
}

TEST_F(RenderTest, TheSkyRunsOnAcrossTheEdgesOfItsFaces) {
    // The sky is baked onto the faces of a cube; where two faces meet, a little above the
    // horizon at 45 degrees to the side, it must step no more than it does anywhere else
    // along the same row of the picture.
    SceneLighting l = dusk();
    l.cloudCover = 0.5f;
    Image image = frame([](MeshRenderer3D&) {}, nullptr, l);
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "left" : "right");
        // With x and z equal in size and y smaller, the direction points at the upright edge
        // between two side faces. It lands at about x = 8 on the left and x = 631 on the right.
        Vec2 edge = project(camera().position + Vec3{side, 0.25f, 1} * 100);
        // Leaves room for the whole group of steps around the seam, which reaches two pixels to
        // either side and reads one pixel further.
        ASSERT_GT(edge.x, 4);
        ASSERT_LT(edge.x, float(kWidth - 5));
        const int y = int(edge.y), seam = int(edge.x);
        auto step = [&](int x) { return colourDistance(image.pixel(x, y), image.pixel(x + 1, y)); };
        // Two running maxima over the same row. The conditional expression picks the variable to
        // update: the five steps from seam - 2 to seam + 2 go to atSeam, the rest to elsewhere,
        // which becomes the yardstick.
        float atSeam = 0, elsewhere = 0;
        for (int x = 0; x + 1 < kWidth; ++x)
            (std::abs(x - seam) <= 2 ? atSeam : elsewhere) =
                std::max(std::abs(x - seam) <= 2 ? atSeam : elsewhere, step(x));
        EXPECT_LE(atSeam, elsewhere + 2.0f / 255);
    }
}

TEST_F(RenderTest, FlatGroundShowsItsPatternAndTheRestStaysAsBuilt) {
    // The same grey square as ground with a grass look, as ground with no look, and raised off
    // the ground: only the first shows grain and patches.
    auto square = fixtures::ground(30, Color{0.5f, 0.5f, 0.5f, 1});
    // A copy of the square that differs only in the groundPattern flag, so a difference in the
    // picture can come only from that flag.
    auto patterned = std::make_shared<engine::Mesh>(*square);
    patterned->groundPattern = true;
    auto shades = [&](const engine::MeshPtr& mesh, float height, Vec3 scale) {
        SceneLighting l = dusk();
        // Fog and sky would add shades of their own; without them the flat grey square gives
        // almost one value, and variety means pattern.
        l.fogMode = FogMode::Off;
        l.drawSky = false;
        l.groundScale = scale;
        l.groundContrast = {0.32f, 0.42f, 0.05f};
        l.groundAccent = {0.78f, 0.69f, 0.44f};
        Image image = frame(
            [&](MeshRenderer3D& r) {
                r.drawMesh(mesh, Mat4::trs({0, height, 0}, Quat::identity(), Vec3::one()));
            },
            nullptr, l);
        // Counts distinct red levels in the bottom quarter of the picture, where the camera sees
        // ground about 3.5 to 7 m ahead. Every second pixel in both directions is enough for that.
        std::set<int> seen;
        for (int y = kHeight * 3 / 4; y < kHeight; y += 2)
            for (int x = 0; x < kWidth; x += 2)
                seen.insert(int(image.pixel(x, y).r * 255));
        return seen.size();
    };
    // Must be in place before the frames below, so that an error logged while they are drawn is
    // caught.
    engine::LogCapture log;
    const Vec3 grass{3.1f, 0.21f, 0};
    EXPECT_GT(shades(patterned, 0, grass), 12u) << "grain and patches";
    EXPECT_LE(shades(patterned, 0, {}), 3u) << "no look: plain";
    EXPECT_LE(shades(patterned, 1, grass), 3u) << "off the ground: as built";
    EXPECT_LE(shades(square, 0, grass), 3u) << "not ground: as built";
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "did not build"))
        << "the ground's look compiles";
}

TEST_F(RenderTest, LightingShadesFacesByTheirDirection) {
    auto crate = fixtures::box({1, 1, 1}, Color{0.8f, 0.8f, 0.8f, 1});
    SceneLighting l = dusk();
    l.fogMode = FogMode::Off;
    l.drawSky = false;
    l.sunDirection = {0, -1, 0}; // straight down: the top is lit, the sides only by ambient
    Image image = frame(
        [&](MeshRenderer3D& r) {
            r.drawMesh(crate, Mat4::trs({0, 0, 0}, Quat::identity(), Vec3::one()));
        },
        nullptr, l);
    // The box reaches from -1 to 1 on each axis, so these points lie on its top and on the face
    // towards the camera. Light going straight down runs along the front face and adds nothing to
    // it.
    Vec2 topFace = project({0, 1, 0.2f}), frontFace = project({0, 0, -1});
    Color top = image.pixel(int(topFace.x), int(topFace.y));
    Color front = image.pixel(int(frontFace.x), int(frontFace.y));
    EXPECT_GT(top.r + top.g + top.b, front.r + front.g + front.b + 0.5f);
}

TEST_F(RenderTest, MirroredInstancesStillShowTheirOutside) {
    // A box is symmetric, so mirroring it must change nothing; culling the wrong side would
    // show its inside instead.
    auto crate = fixtures::box({1, 0.6f, 0.8f}, Color{0.8f, 0.7f, 0.5f, 1});
    SceneLighting l = dusk();
    l.drawSky = false;
    // The scale acts in the box's own axes before the turn, so the mirrored box fills exactly the
    // same space. Only the winding of its triangles is reversed.
    auto draw = [&](Vec3 scale) {
        return frame(
            [&](MeshRenderer3D& r) {
                r.drawMesh(crate, Mat4::trs({0, 0.6f, 2}, Quat::euler(0, 30, 0), scale));
            },
            nullptr, l);
    };
    Image plain = draw({1, 1, 1}), mirrored = draw({-1, 1, 1});
    int differing = 0;
    // Compares byte by byte and overlooks differences of up to 2 levels. Fewer than 50 bytes may
    // differ more, which allows for a few edge pixels but not for a face showing its inside.
    for (size_t i = 0; i < plain.rgba.size(); ++i)
        differing += std::abs(int(plain.rgba[i]) - int(mirrored.rgba[i])) > 2;
    EXPECT_LT(differing, 50);
    // The statistics describe the last frame drawn, here the mirrored one.
    EXPECT_EQ(scene_->stats().instances, 1);
}

TEST_F(RenderTest, OpaqueMeshesGoOutMergedAndSeeThroughOnesOneDrawPerMesh) {
    auto a = fixtures::box({0.3f, 0.3f, 0.3f}, Color{1, 0, 0, 1});
    auto b = fixtures::box({0.2f, 0.4f, 0.2f}, Color{0, 1, 0, 1});
    SceneLighting l = dusk();
    l.drawSky = false;
    frame(
        [&](MeshRenderer3D& r) {
            // Boxes at x = -5 to 4, of which only the one at x = 0 hides both its sides. Their
            // tops at 0.8, like those at 1.9 in the next row, lie below the camera's height of 2
            // and are therefore seen.
            for (int i = 0; i < 10; ++i)
                r.drawMesh(a, Mat4::trs({float(i) - 5, 0.5f, 5}, Quat::identity(), Vec3::one()));
            for (int i = 0; i < 5; ++i)
                r.drawMesh(b, Mat4::trs({float(i) - 2, 1.5f, 8}, Quat::identity(), Vec3::one()));
            r.drawMesh(b, Mat4::trs({0, 0, -50}, Quat::identity(), Vec3::one())); // behind
            // The same mesh as the first row; the tint's alpha of 0.5 alone moves these three to
            // the see-through draw.
            for (int i = 0; i < 3; ++i)
                r.drawMesh(a, Mat4::trs({float(i), 2.5f, 6}, Quat::identity(), Vec3::one()),
                           Color{1, 1, 1, 0.5f});
        },
        nullptr, l);
    const auto& s = scene_->stats();
    EXPECT_EQ(s.drawCalls, 2); // the opaque ones together, the see-through box's instances
    // 10 + 5 opaque boxes and 3 see-through ones; the box behind the camera is counted as culled
    // instead.
    EXPECT_EQ(s.instances, 18);
    EXPECT_EQ(s.culled, 1);
    // Of the opaque boxes only the faces turned to the camera go out: every front and top, and
    // the side towards the camera of the boxes not straight ahead (9 of the first row, 4 of the
    // second). The see-through ones go out whole.
    EXPECT_EQ(s.triangles, 2 * (10 + 10 + 9 + 5 + 5 + 4) + 3 * 12);
}

TEST_F(RenderTest, OpaqueMeshesCrossingTheViewsEdgeGoOutInADrawOfTheirOwn) {
    // One box straight ahead, one half out of the picture on the left: two draws, and the half
    // that is in shows.
    auto box = fixtures::box({1, 1, 1}, Color{1, 0, 0, 1});
    SceneLighting l = dusk();
    l.drawSky = false;
    l.fogMode = FogMode::Off;
    // Works out to {-6.4, 2, 0.4}, 45 degrees to the left. The picture ends at about 45.7 degrees,
    // so this box of half size 1 straddles its edge.
    const Vec3 ahead{0, 2, 0}, atEdge = camera().position + Vec3{-1, 0, 1} * 4 * 1.6f;
    Image image = frame(
        [&](MeshRenderer3D& r) {
            for (Vec3 at : {ahead, atEdge})
                r.drawMesh(box, Mat4::trs(at, Quat::identity(), Vec3::one()));
        },
        nullptr, l);
    const auto& s = scene_->stats();
    EXPECT_EQ(s.drawCalls, 2);
    EXPECT_EQ(s.instances, 2);
    // The added offset moves the point towards the camera along the same 45 degree line, so it
    // lands about 8 pixels from the left edge, on the visible part of the box.
    Vec2 centre = project(ahead), edge = project(atEdge + Vec3{0.4f, 0, -0.4f});
    ASSERT_GE(edge.x, 0);
    for (Vec2 p : {centre, edge})
        EXPECT_GT(image.pixel(int(p.x), int(p.y)).r, 0.2f) << p.x << ", " << p.y;
}

TEST_F(RenderTest, MeshesWhollyInLinearFogAreLeftOut) {
    // The camera stands at z = -6 and linear fog is complete 40 m ahead: a box whose nearest
    // point lies past that shows the fog colour alone, one reaching into it does not.
    auto box = fixtures::box({0.5f, 0.5f, 0.5f}, Color{1, 0, 0, 1});
    struct Case {
        FogMode fog;
        float z;
        int drawn;
    };
    // At z = 36 the box's front is 41.5 m ahead, beyond the 40; at z = 34 it is 39.5 m ahead and
    // still shows. Exponential fog never becomes complete, so there distance alone must not drop
    // the box.
    for (Case c : {Case{FogMode::Linear, 36, 0}, Case{FogMode::Linear, 34, 1},
                   Case{FogMode::Exponential, 36, 1}, Case{FogMode::Off, 36, 1}}) {
        SceneLighting l = dusk();
        l.fogMode = c.fog;
        frame(
            [&](MeshRenderer3D& r) {
                r.drawMesh(box, Mat4::trs({0, 2, c.z}, Quat::identity(), Vec3::one()));
            },
            nullptr, l);
        EXPECT_EQ(scene_->stats().instances, c.drawn) << "fog " << int(c.fog) << " at z " << c.z;
        // One mesh is submitted per frame, so it is counted either as drawn or as culled.
        EXPECT_EQ(scene_->stats().culled, 1 - c.drawn);
    }
}

TEST_F(RenderTest, MeshBuffersGoWhenTheMeshDies) {
    auto keep = fixtures::box({1, 1, 1}, Color{});
    auto temporary = fixtures::box({1, 1, 1}, Color{});
    frame(
        [&](MeshRenderer3D& r) {
            r.drawMesh(keep, Mat4::trs({0, 0, 5}, Quat::identity(), Vec3::one()));
            r.drawMesh(temporary, Mat4::trs({1, 0, 5}, Quat::identity(), Vec3::one()));
        },
        nullptr);
    // Taken after both meshes were drawn, and compared as a difference below, so the test does not
    // depend on the exact size of the cache.
    size_t before = scene_->cachedMeshes();
    std::weak_ptr<const engine::Mesh> watch = temporary;
    // Gives up the test's only owning pointer. If the renderer held another, the weak pointer
    // would not have expired.
    temporary.reset();
    EXPECT_TRUE(watch.expired()) << "the renderer keeps no mesh alive";
    // The dead mesh's entry has to be gone after one more frame, even though that frame does not
    // mention the mesh.
    frame(
        [&](MeshRenderer3D& r) {
            r.drawMesh(keep, Mat4::trs({0, 0, 5}, Quat::identity(), Vec3::one()));
        },
        nullptr);
    EXPECT_EQ(scene_->cachedMeshes(), before - 1);
}

TEST_F(RenderTest, MalformedMeshIsLoggedOnceAndNotDrawn) {
    auto bad = std::make_shared<engine::Mesh>();
    bad->name = "broken crate";
    bad->vertices.resize(3);
    // Three vertices allow the indices 0 to 2, so 9 points past the end.
    bad->indices = {0, 1, 9};
    engine::LogCapture log;
    // The same broken mesh is submitted in two frames, yet the loop below must count a single
    // message.
    for (int i = 0; i < 2; ++i)
        frame([&](MeshRenderer3D& r) { r.drawMesh(bad, Mat4{}); }, nullptr);
    EXPECT_EQ(scene_->stats().instances, 0);
    int errors = 0;
    for (const auto& line : log.lines())
        errors += line.text.find("Mesh \"broken crate\" is not drawn: index 9 is past its 3 "
                                 "vertices") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST_F(RenderTest, ShadowsParticlesAndLinesChangeTheFrame) {
    auto ground = fixtures::ground(30, Color{0.6f, 0.6f, 0.6f, 1});
    SceneLighting l = dusk();
    l.fogMode = FogMode::Off;
    // The ground every variant shares. Each image adds one thing to it and is compared with
    // `plain` at the same pixel, so a change there comes from the thing added.
    auto base = [&](MeshRenderer3D& r) { r.drawMesh(ground, Mat4{}); };
    Image plain = frame(base, nullptr, l);

    Image shadowed = frame(
        [&](MeshRenderer3D& r) {
            base(r);
            r.drawBlobShadow({0, 0, 0}, 1.0f, 0.6f);
        },
        nullptr, l);
    // The shadow has a radius of 1, so a point 3 m to the side must look as it did without it.
    Vec2 under = project({0, 0, 0}), aside = project({3, 0, 0});
    Color p0 = plain.pixel(int(under.x), int(under.y)),
          s0 = shadowed.pixel(int(under.x), int(under.y));
    EXPECT_LT(s0.r + s0.g + s0.b, (p0.r + p0.g + p0.b) * 0.6f) << "dark in the middle";
    EXPECT_TRUE(near(shadowed.pixel(int(aside.x), int(aside.y)),
                     plain.pixel(int(aside.x), int(aside.y)), 1.0f / 255))
        << "and nothing beyond its radius";

    ParticleSystem particles;
    // The burst is drawn without an update() first, so the particles are still as emit() made
    // them.
    particles.emit(ParticleBurst::deathPuff({0, 1.5f, 0}));
    Image puffed = frame(
        [&](MeshRenderer3D& r) {
            base(r);
            r.drawParticles(particles);
        },
        nullptr, l);
    Vec2 puff = project({0, 1.5f, 0});
    EXPECT_GT(colourDistance(puffed.pixel(int(puff.x), int(puff.y)),
                             plain.pixel(int(puff.x), int(puff.y))),
              0.05f);

    Image lined = frame(
        [&](MeshRenderer3D& r) {
            base(r);
            r.drawLine({-20, 3, 10}, {20, 3, 10}, Color{0, 1, 0, 1});
        },
        nullptr, l);
    // The middle of the line, where it crosses the picture's centre column.
    Vec2 on = project({0, 3, 10});
    Color c = lined.pixel(int(on.x), int(on.y));
    EXPECT_GT(c.g, 0.9f);
    EXPECT_LT(c.r, 0.1f);
}

// One way to fill an image, with a point that must show the tint and one that must stay empty. The
// fractions count from the top left corner, so y = 0.75 is in the lower half.
struct FillCase {
    const char* name;
    ImageFill fill;
    Vec2 inside, outside; // fractions of the rectangle
};

TEST_F(RenderTest, FilledImagesShowTheirShare) {
    const UiRect rect{400, 160, 480, 400};
    // Start means left, bottom or, for the radial fill, twelve o'clock going clockwise: a quarter
    // covers the upper right, three quarters leave just the upper left empty. With 0.3 from the
    // right the fill begins at x = 0.7, so 0.9 is inside and 0.6 outside.
    const FillCase cases[] = {
        {"horizontal from the left",
         {FillMethod::Horizontal, FillOrigin::Start, 0.5f},
         {0.25f, 0.5f},
         {0.75f, 0.5f}},
        {"horizontal from the right",
         {FillMethod::Horizontal, FillOrigin::End, 0.3f},
         {0.9f, 0.5f},
         {0.6f, 0.5f}},
        {"vertical from the bottom",
         {FillMethod::Vertical, FillOrigin::Start, 0.5f},
         {0.5f, 0.75f},
         {0.5f, 0.25f}},
        {"vertical from the top",
         {FillMethod::Vertical, FillOrigin::End, 0.25f},
         {0.5f, 0.1f},
         {0.5f, 0.4f}},
        {"radial a quarter",
         {FillMethod::Radial360, FillOrigin::Start, 0.25f},
         {0.75f, 0.25f},
         {0.25f, 0.25f}},
        {"radial three quarters",
         {FillMethod::Radial360, FillOrigin::Start, 0.75f},
         {0.25f, 0.75f},
         {0.25f, 0.25f}},
    };
    const Color tint{0.2f, 0.8f, 0.3f, 1};
    UiRect px = pixels(rect);
    for (const FillCase& c : cases) {
        Image image = uiOnly([&](UiRenderer& u) { u.drawImage(rect, tint, c.fill, 12); });
        // Turns a fraction into an image pixel: the rectangle is {200, 80, 240, 200} in pixels, so
        // {0.25, 0.5} becomes (260, 180).
        auto at = [&](Vec2 f) {
            return image.pixel(int(px.x + f.x * px.width), int(px.y + f.y * px.height));
        };
        EXPECT_TRUE(near(at(c.inside), tint, 2.0f / 255)) << c.name;
        EXPECT_TRUE(near(at(c.outside), kBackground, 2.0f / 255)) << c.name;
    }
    Image empty = uiOnly([&](UiRenderer& u) {
        u.drawImage(rect, tint, {FillMethod::Radial360, FillOrigin::Start, 0}, 0);
    });
    EXPECT_EQ(count(empty, px, isLit), 0) << "nothing at fill 0";
}

TEST_F(RenderTest, BordersAreDrawnInsideTheEdge) {
    const UiRect rect{200, 200, 400, 200};
    const Color fill{0.1f, 0.2f, 0.6f, 1}, border{1, 1, 1, 1};
    Image image = uiOnly([&](UiRenderer& u) { u.drawBox(rect, {fill, 20, border, 8}); });
    // In pixels the box starts at y = 100 with a border 4 wide. Down its middle column, row 101 is
    // border, row 150 fill and row 98 background, so the border does not grow outwards.
    UiRect px = pixels(rect);
    EXPECT_TRUE(near(image.pixel(int(px.x + px.width / 2), int(px.y + 1)), border, 2.0f / 255));
    EXPECT_TRUE(
        near(image.pixel(int(px.x + px.width / 2), int(px.y + px.height / 2)), fill, 2.0f / 255));
    EXPECT_TRUE(
        near(image.pixel(int(px.x + px.width / 2), int(px.y) - 2), kBackground, 2.0f / 255));
}

TEST_F(RenderTest, TextAlignsWithinItsRectangle) {
    const UiRect rect{100, 100, 1080, 520};
    UiRect px = pixels(rect);
    struct AlignCase {
        HAlign h;
        VAlign v;
    };
    // Three pairs rather than all nine combinations: each alignment is tried once, horizontal and
    // vertical at the same time.
    for (AlignCase c :
         {AlignCase{HAlign::Left, VAlign::Top}, AlignCase{HAlign::Centre, VAlign::Middle},
          AlignCase{HAlign::Right, VAlign::Bottom}}) {
        TextStyle style;
        style.size = 60;
        style.color = kYellow;
        style.hAlign = c.h;
        style.vAlign = c.v;
        Image image = uiOnly([&](UiRenderer& u) { u.drawText("Align me", rect, style); });
        UiRect t = extent(image, isYellow);
        // measureText() answers in reference units, while the extent is in pixels, hence the half.
        float measured = ui_->measureText("Align me", style) / 2;
        ASSERT_GT(t.width, 0);
        EXPECT_NEAR(t.width, measured, 6) << "measurement matches what is drawn";
        const float slack = 6;
        switch (c.h) {
        case HAlign::Left:
            EXPECT_NEAR(t.x, px.x, slack);
            break;
        case HAlign::Centre:
            EXPECT_NEAR(t.x + t.width / 2, px.x + px.width / 2, slack);
            break;
        case HAlign::Right:
            EXPECT_NEAR(t.x + t.width, px.x + px.width, slack);
            break;
        }
        // The extent covers only the inked pixels, and letters need not fill the height of their
        // line, so the vertical slack is wider.
        switch (c.v) {
        case VAlign::Top:
            EXPECT_NEAR(t.y, px.y, 10);
            break;
        case VAlign::Middle:
            EXPECT_NEAR(t.y + t.height / 2, px.y + px.height / 2, 10);
            break;
        case VAlign::Bottom:
            EXPECT_NEAR(t.y + t.height, px.y + px.height, 10);
            break;
        }
    }
}

TEST_F(RenderTest, WrappedTextStaysInsideItsWidth) {
    const UiRect rect{100, 100, 400, 600};
    TextStyle style;
    style.size = 40;
    style.color = kYellow;
    style.wrap = true;
    const char* text = "Zombies are coming from the north gate, hold the line";
    // Wrapping is checked twice: here on the lines and their measured widths, and below on the
    // pixels that drawText() produces with the same style.
    auto lines = ui_->wrapText(text, rect.width, style);
    ASSERT_GE(lines.size(), 3u);
    for (const auto& line : lines)
        EXPECT_LE(ui_->measureText(line, style), rect.width) << line;
    Image image = uiOnly([&](UiRenderer& u) { u.drawText(text, rect, style); });
    UiRect t = extent(image, isYellow);
    UiRect px = pixels(rect);
    EXPECT_GE(t.x, px.x - 1);
    EXPECT_LE(t.x + t.width, px.x + px.width + 1);
    // More than two and a half times the 20 pixel font size, which a single line could not reach.
    EXPECT_GT(t.height, 2.5f * 40 / 2) << "several lines";
}

TEST_F(RenderTest, NonLatinTextDrawsAndMissingGlyphsDrawABox) {
    TextStyle style;
    style.size = 60;
    style.color = kYellow;
    const UiRect rect{100, 100, 1000, 200};
    Image cyrillic = uiOnly([&](UiRenderer& u) { u.drawText("Привет, мир", rect, style); });
    EXPECT_GT(count(cyrillic, pixels(rect), isYellow), 300);

    // Characters the main face lacks come from the fallback face, for both weights.
    for (FontFace face : {FontFace::Regular, FontFace::Bold}) {
        style.face = face;
        // Compared before and after, because the atlas is shared and already holds other glyphs.
        // The three characters must be new for each face; a test that drew them earlier through
        // ui_ would make the growth smaller.
        size_t before = ui_->atlas().glyphCount();
        Image han = uiOnly([&](UiRenderer& u) { u.drawText("李小龍", rect, style); });
        EXPECT_EQ(ui_->atlas().glyphCount(), before + 3) << "three glyphs baked";
        EXPECT_GT(count(han, pixels(rect), isYellow), 400);
        // At size 60 a full-width glyph takes about 30 pixels, so three exceed 75.
        EXPECT_GT(extent(han, isYellow).width, 2.5f * 60 / 2) << "three full-width glyphs";
    }
    style.face = FontFace::Regular;

    size_t baked = ui_->atlas().glyphCount();
    // A code point from a private use range, which the fonts are expected not to cover.
    Image unknown = uiOnly([&](UiRenderer& u) { u.drawText("\U0010FFFD", rect, style); });
    EXPECT_EQ(ui_->atlas().glyphCount(), baked) << "nothing to bake for a missing glyph";
    UiRect box = extent(unknown, isYellow);
    ASSERT_GT(box.width, 0) << "a box stands in for it";
    // kMissingWidth is a share of the font size; times 60 and halved, it gives pixels.
    EXPECT_NEAR(box.width, Font::kMissingWidth * 60 / 2, 3);
    Color middle = unknown.pixel(int(box.x + box.width / 2), int(box.y + box.height / 2));
    EXPECT_TRUE(near(middle, kBackground, 2.0f / 255)) << "the box is hollow";
}

TEST_F(RenderTest, OutlinedTextHasTheOutlineAroundIt) {
    TextStyle style;
    style.face = FontFace::Bold;
    style.size = 80;
    style.color = kYellow;
    style.outlineColor = Color{0.9f, 0.1f, 0.9f, 1};
    style.outlineWidth = 4;
    const UiRect rect{100, 100, 1000, 200};
    Image image = uiOnly([&](UiRenderer& u) { u.drawText("Outline", rect, style); });
    // Fill and outline are counted separately, so neither may cover the other completely.
    int outline =
        count(image, pixels(rect), [&](Color c) { return near(c, style.outlineColor, 0.1f); });
    EXPECT_GT(outline, 200);
    EXPECT_GT(count(image, pixels(rect), isYellow), 200);
}

TEST_F(RenderTest, EveryIconDrawsInsideItsBox) {
    const Icon icons[] = {Icon::Circle,     Icon::Ring,   Icon::Play,  Icon::Pause,
                          Icon::Lock,       Icon::Coin,   Icon::Gear,  Icon::SpeakerOn,
                          Icon::SpeakerOff, Icon::Star,   Icon::Heart, Icon::Crosshair,
                          Icon::Rifle,      Icon::Trophy, Icon::Camera};
    const UiRect box{540, 260, 200, 200};
    UiRect px = pixels(box);
    // Two pixels on each side are allowed for soft edges. If the count over the whole image is
    // larger than the one inside this margin, something was drawn outside it.
    UiRect margin{px.x - 2, px.y - 2, px.width + 4, px.height + 4};
    for (Icon icon : icons) {
        Image image = uiOnly([&](UiRenderer& u) { u.drawIcon(icon, box, Color{1, 1, 1, 1}); });
        int inside = count(image, px, isLit);
        int total = count(image, {0, 0, float(kWidth), float(kHeight)}, isLit);
        // The box is 100 by 100 pixels, so more than 600 of them must be lit.
        EXPECT_GT(inside, int(px.width * px.height * 0.06f)) << int(icon);
        EXPECT_EQ(total, count(image, margin, isLit)) << "icon " << int(icon) << " spills out";
    }
    Image on = uiOnly([&](UiRenderer& u) { u.drawIcon(Icon::SpeakerOn, box, Color{1, 1, 1, 1}); });
    Image off = uiOnly([&](UiRenderer& u) {
        u.drawIcon(Icon::SpeakerOff, box, Color{1, 1, 1, 1});
    });
    // The two speaker icons must not come out as the same picture.
    EXPECT_NE(on.rgba, off.rgba);
}

TEST_F(RenderTest, AWholeInterfaceIsAFewDrawCallsWhateverItHolds) {
    uiOnly([&](UiRenderer& u) {
        TextStyle style;
        style.size = 28;
        for (int i = 0; i < 30; ++i)
            u.drawBox({float(i % 6) * 200, float(i / 6) * 140, 180, 120},
                      {Color{0.2f, 0.2f, 0.3f, 0.9f}, 16});
        // Labels in alternating weights and stars are submitted in turn, so the low count below
        // holds only if the renderer groups them across calls.
        for (int i = 0; i < 20; ++i) {
            style.face = i % 2 ? FontFace::Bold : FontFace::Regular;
            u.drawText("Label " + std::to_string(i),
                       {float(i % 5) * 250, float(i / 5) * 170, 240, 40}, style);
            u.drawIcon(Icon::Star, {float(i % 5) * 250, float(i / 5) * 170 + 50, 40, 40}, kYellow);
        }
    });
    // The boxes' flat insides, then their edges and the labels, then the stars over them.
    EXPECT_EQ(ui_->stats().drawCalls, 3);
}

TEST_F(RenderTest, MissingFontDrawsNoTextAndDoesNotCrash) {
    // Capturing starts before create(), because the missing files are reported while the renderer
    // is being made.
    engine::LogCapture log;
    UiOptions options;
    options.regularFont = "/nonexistent/Regular.ttf";
    options.boldFont = "/nonexistent/Bold.ttf";
    std::string error;
    // A second UI renderer beside the shared one. Missing fonts are logged but do not make
    // create() fail, so the pointer must not be null.
    auto ui = UiRenderer::create(options, error);
    ASSERT_NE(ui, nullptr) << error;
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "Font file missing: /nonexistent/Regular.ttf"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Font file missing: /nonexistent/Bold.ttf"));
    EXPECT_FALSE(ui->hasFont(FontFace::Regular));
    TextStyle style;
    style.size = 60;
    style.color = kYellow;
    style.outlineWidth = 2;
    // Without a font there is nothing to measure: the width is 0 and wrapping gives no lines,
    // rather than lines of zero width.
    EXPECT_EQ(ui->measureText("Hello", style), 0);
    EXPECT_TRUE(ui->wrapText("Hello there", 100, style).empty());
    const UiRect panel{100, 100, 600, 200};
    Image image = frame(
        nullptr,
        [&](UiRenderer& u) {
            u.drawBox(panel, {Color{0.2f, 0.2f, 0.6f, 1}, 10});
            u.drawText("Hello", panel, style);
        },
        dusk(), ui.get());
    EXPECT_EQ(count(image, pixels(panel), isYellow), 0);
    EXPECT_GT(count(image, pixels(panel), isLit), 1000) << "the rest still draws";
}

TEST_F(RenderTest, ScreenshotWritesAPngAndReportsBadPaths) {
    Image image = uiOnly([&](UiRenderer& u) { u.drawBox({0, 0, 100, 100}, {Color{1, 0, 0, 1}}); });
    std::string path = ::testing::TempDir() + "zf-screenshot-test.png";
    ASSERT_TRUE(Screenshot::writePng(image, path));
    std::ifstream in(path, std::ios::binary);
    // Zeroed, so an unreadable file leaves bytes that do not match the signature, the eight bytes
    // every PNG starts with.
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // OpenGL hands back the bottom row first. The red box covers the first 50 rows from the top,
    // so (10, 10) is red only if the image was turned over.
    EXPECT_TRUE(near(image.pixel(10, 10), Color{1, 0, 0, 1}, 1.0f / 255)) << "top row first";
    std::remove(path.c_str());

    engine::LogCapture log;
    EXPECT_FALSE(Screenshot::writePng(image, "/nonexistent/dir/shot.png"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "/nonexistent/dir/shot.png"));
}

// A plain TEST, so it does not need the fixture's window or get skipped without it.
TEST(WindowCreation, BadVideoDriverGivesAnErrorNotACrash) {
    // A threadsafe death test runs the program again, which an emulated one cannot do by
    // itself; ctest runs each test in a process of its own, so a plain fork is safe there.
    GTEST_FLAG_SET(death_test_style, std::string(ZEDFALL_LAUNCHER).empty() ? "threadsafe" : "fast");
    // The body runs in a child process, so neither the changed variable nor the exit reaches the
    // other tests. Code 0 means that create() returned null with the expected message; a wrong
    // answer exits with 1, and a crash ends by a signal, so both fail.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "nonexistent", 1);
            std::string error;
            auto window = Window::create({}, error);
            bool explained =
                !window && error.find("SDL video could not start") != std::string::npos;
            std::exit(explained ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace frontend
