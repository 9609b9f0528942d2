/*
 * Draws small scenes through the real renderer in an offscreen window and judges the result by
 * reading pixels back. A typical test builds its world with the fixture's helpers, steps the
 * engine, draws, reads the image and compares colours at canvas points. The window and the
 * renderer are made once and shared by the suite, and where they can't be made its tests are
 * skipped. Colours are compared within tolerances, as a distance or a brightness, not as exact
 * values. The last test needs no window and checks only the rectangle of a status line.
 */
#include "frontend/FrameRenderer.h"

#include "engine/ads/AdSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/gl/detail/GpuFrameTimer.h"
#include "frontend/input/InputFeed.h"
#include "frontend/input/TouchControls.h"
#include "frontend/platform/Screenshot.h"
#include "frontend/platform/Window.h"
#include "support/TestEngine.h"
#include "tests/frontend/FrontendTestUi.h"
#include "tests/frontend/TestMeshes.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace frontend {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using Image = Screenshot::Image;

constexpr int kWidth = 640, kHeight = 360; // half the reference: two canvas units a pixel
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};
constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1};
constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1};

// Sums the differences of the three colour channels, so it runs from 0 to 3 for channels within 0
// to 1 and ignores alpha. A limit of 0.1 is thus about 0.03 a channel when the error is spread
// evenly.
float distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
// Runs from 0 for black to 3 for white, so a limit of 2.5 lets only near-white pixels count, while
// a pure red reaches just 1.
float brightness(Color c) {
    return c.r + c.g + c.b;
}

/// A square facing -z (towards a camera on the -z side), counter-clockwise seen from there.
engine::MeshPtr facingCamera(float half, Color color, float z, bool away = false) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "square";
    Vec3 n{0, 0, away ? 1.0f : -1.0f};
    for (Vec3 p :
         {Vec3{-half, -half, z}, Vec3{-half, half, z}, Vec3{half, half, z}, Vec3{half, -half, z}})
        mesh->vertices.push_back({p, n, color});
    // The index order is reversed along with the normal: the order decides which side is culled,
    // the normal how light falls on it. A mesh where they disagree would show from one side and be
    // lit from the other.
    mesh->indices =
        away ? std::vector<uint32_t>{0, 2, 1, 0, 3, 2} : std::vector<uint32_t>{0, 1, 2, 0, 2, 3};
    return mesh;
}

class FrameRendererTest : public testing_support::EngineTest {
protected:
    // Makes one window and one renderer for the whole suite. The video driver is chosen before the
    // window exists, since SDL reads it when its video part starts. The renderer is tried only if
    // there is a window, so `error` keeps the message of the step that failed, and `reason_` is
    // set just when there is no renderer.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions options = WindowOptions::offscreenOf(kWidth, kHeight);
        std::string error;
        window_ = Window::create(options, error).release();
        if (window_)
            renderer_ = FrameRenderer::create({}, error).release();
        if (!renderer_)
            reason_ = new std::string(error);
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while the window whose GL context it draws with still exists.
        // Deleting null does nothing, so this also fits a suite whose setup failed.
        delete renderer_;
        delete window_;
        delete reason_;
        renderer_ = nullptr, window_ = nullptr, reason_ = nullptr;
    }
    // A skip raised here keeps the test body from running, so the bodies can use `renderer_` and
    // `window_` without checking for null.
    void SetUp() override {
        if (!renderer_)
            GTEST_SKIP() << "No OpenGL ES 3.0 offscreen: " << *reason_;
    }

    /// Steps one frame and draws it as the window does, then reads it back.
    Image frame(const TouchControls* touch = nullptr) {
        // The step comes first because it lays out the canvas that the draw then shows. The pixels
        // are read before `present()`, since a swap may leave the drawn buffer's contents
        // undefined.
        engine().step(kFrame);
        renderer_->draw(engine(), *window_, touch);
        Image image = Screenshot::read(kWidth, kHeight);
        window_->present();
        return image;
    }
    /// The pixel under a canvas point.
    static Color at(const Image& image, Vec2 canvas) {
        // Canvas point (640, 360) becomes pixel (320, 180); odd canvas values round down, so 1
        // gives pixel 0.
        return image.pixel(int(canvas.x / 2), int(canvas.y / 2));
    }
    engine::GameObject& camera(Vec3 position, Color background = Color::rgb(0x203040)) {
        engine::GameObject& o = world().create("Camera");
        o.transform().setLocalPosition(position);
        o.AddComponent<engine::Camera>()->background = background;
        return o;
    }
    engine::MeshRenderer& mesh(engine::MeshPtr m, float emissive = 1, bool overlay = false) {
        // The name is read from `m` before the next line moves it away. An `emissive` of 1, the
        // default here, shows a mesh in its own colour without any light.
        auto* r = world().create(m->name).AddComponent<engine::MeshRenderer>();
        r->mesh = std::move(m);
        r->emissive = emissive;
        r->overlay = overlay;
        return *r;
    }
    /// No light, no ambient, no fog: only what glows shows.
    void darkness() {
        auto& s = engine().renderSettings();
        s.ambientSky = s.ambientGround = Color{0, 0, 0, 1};
        s.fog = false;
    }

    static Window* window_;
    static FrameRenderer* renderer_;
    static std::string* reason_;
};

Window* FrameRendererTest::window_ = nullptr;
FrameRenderer* FrameRendererTest::renderer_ = nullptr;
std::string* FrameRendererTest::reason_ = nullptr;

TEST_F(FrameRendererTest, ImagesFillsAndTextAppearAtTheirCanvasRectangles) {
    auto& root = frontend_test::canvas(world());
    frontend_test::element(root, "Red", {100, 100}, {200, 100})
        .AddComponent<engine::Image>()
        ->color = kRed;
    auto* bar =
        frontend_test::element(root, "Bar", {400, 100}, {200, 100}).AddComponent<engine::Image>();
    bar->color = kGreen;
    bar->type = engine::Image::Type::Filled;
    // Half of a bar spanning x 400 to 600 fills it up to 500, so the sample at 440 is green and
    // the one at 560 shows the background.
    bar->fillAmount = 0.5f;
    auto* label =
        frontend_test::element(root, "Label", {700, 300}, {400, 200}).AddComponent<engine::Text>();
    label->text = "ZED";
    label->fontSize = 120;
    label->bold = true;
    Image image = frame();
    Color background = at(image, {50, 50});
    EXPECT_LT(distance(at(image, {200, 150}), kRed), 0.1f);
    EXPECT_LT(distance(at(image, {440, 150}), kGreen), 0.1f);
    EXPECT_LT(distance(at(image, {560, 150}), background), 0.05f) << "past the fill";
    // The label's box, canvas 700..1100 by 300..500, is 350..550 by 150..250 in the image. That is
    // 20,000 pixels, of which more than 1000 must be near white.
    int lit = 0;
    for (int y = 150; y < 250; ++y)
        for (int x = 350; x < 550; ++x)
            lit += brightness(image.pixel(x, y)) > 2.5f;
    EXPECT_GT(lit, 1000) << "the white letters";
}

// A still screen keeps its key; any change that shows (an element's scale, a label, the
// camera, the window's size) gives a new one.
TEST_F(FrameRendererTest, ThePictureKeyChangesExactlyWhenThePictureDoes) {
    auto& root = frontend_test::canvas(world());
    auto& button = frontend_test::element(root, "Button", {100, 100}, {200, 100});
    button.AddComponent<engine::Image>()->color = kRed;
    auto* label =
        frontend_test::element(root, "Label", {700, 300}, {400, 200}).AddComponent<engine::Text>();
    label->text = "PAUSED";
    engine::GameObject& eye = camera({0, 0, -5});
    // As the window asks for it: after the frame's update, where the layout is made.
    auto key = [&] {
        engine().step(kFrame);
        return renderer_->pictureKey(engine(), *window_, nullptr);
    };
    const std::uint64_t still = key();
    EXPECT_EQ(key(), still) << "nothing moved";
    renderer_->draw(engine(), *window_, nullptr);
    EXPECT_EQ(key(), still) << "drawing changes nothing";

    button.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    EXPECT_NE(key(), still);
    // Going back to the old scale must bring back the old key, so the key has to follow from what
    // is shown and can't be a counter of changes.
    button.transform().setLocalScale({1, 1, 1});
    EXPECT_EQ(key(), still);
    label->text = "PAUSED!";
    EXPECT_NE(key(), still);
    label->text = "PAUSED";
    eye.transform().setLocalPosition({0, 0.01f, -5});
    EXPECT_NE(key(), still);
    eye.transform().setLocalPosition({0, 0, -5});
    // This also covers the label's return to its first text, which was not checked by itself: a
    // difference left over in either the label or the camera would change the key.
    EXPECT_EQ(key(), still);
}

TEST_F(FrameRendererTest, ALongOneLineLabelWithAnEllipsisEndsInsideItsBox) {
    auto& root = frontend_test::canvas(world());
    auto* label =
        frontend_test::element(root, "Name", {100, 400}, {300, 60}).AddComponent<engine::Text>();
    label->text = "WWWWWWWWWWWWWWWWWWWW";
    label->fontSize = 40;
    label->bold = true;
    label->wrap = false;
    label->alignment = engine::TextAnchor::MiddleLeft;
    // The frame is drawn at half the reference size: the box spans x 50..200, y 200..230.
    auto litRightOfTheBox = [](const Image& image) {
        int n = 0;
        // The count begins at x 202, two pixels clear of the box's edge, so soft glyph edges at
        // the border don't count.
        for (int y = 195; y < 235; ++y)
            for (int x = 202; x < 400; ++x)
                n += brightness(image.pixel(x, y)) > 2.0f;
        return n;
    };
    // The uncut name must spill over first; without that, the later count of zero would prove
    // nothing.
    EXPECT_GT(litRightOfTheBox(frame()), 50) << "without the ellipsis the name runs out";
    label->ellipsis = true;
    Image cut = frame();
    EXPECT_EQ(litRightOfTheBox(cut), 0);
    int inside = 0;
    for (int y = 195; y < 235; ++y)
        for (int x = 50; x < 200; ++x)
            inside += brightness(cut.pixel(x, y)) > 2.0f;
    EXPECT_GT(inside, 300) << "what fits is drawn";
}

TEST_F(FrameRendererTest, PressedButtonsDarkenAndDisabledOnesFade) {
    frontend_test::ClickCounter& counter =
        *world().create("Counter").AddComponent<frontend_test::ClickCounter>();
    auto& root = frontend_test::canvas(world());
    engine::Button* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = &frontend_test::button(root, counter, {100.0f + 300 * i, 300}, {200, 100});
        buttons[i]->gameObject().GetComponent<engine::Image>()->color = Color::rgb(0xe0a040);
    }
    buttons[1]->pressed = true;
    buttons[2]->interactable = false;
    Image image = frame();
    Color normal = at(image, {200, 350}), pressed = at(image, {500, 350});
    Color disabled = at(image, {800, 350}), background = at(image, {50, 50});
    EXPECT_LT(brightness(pressed), brightness(normal) - 0.2f);
    // Fading moves the colour towards what is behind it, so it is measured against the background
    // and not by brightness.
    EXPECT_LT(distance(disabled, background), distance(normal, background) - 0.3f);
}

TEST_F(FrameRendererTest, AScaledParentShrinksItsChildrenAboutItsPivot) {
    auto& root = frontend_test::canvas(world());
    auto& panel = frontend_test::element(root, "Panel", {640, 360}, {600, 400});
    // At full size the panel spans 340..940 by 160..560. Shrunk about its top left corner it would
    // still cover (360, 180) and (470, 250), so finding no red at those points shows that the
    // pivot was used.
    panel.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f}; // centred on (640, 360)
    frontend_test::element(panel, "Fill", {0, 0}, {600, 400}).AddComponent<engine::Image>()->color =
        kRed;
    panel.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    Image image = frame();
    // The panel's centre is (640, 360): at half scale it spans 490..790 by 260..460.
    EXPECT_LT(distance(at(image, {500, 270}), kRed), 0.1f);
    EXPECT_GT(distance(at(image, {470, 250}), kRed), 0.5f);
    EXPECT_GT(distance(at(image, {360, 180}), kRed), 0.5f) << "the unscaled corner is empty";
}

TEST_F(FrameRendererTest, TheFocusedFieldShowsACaretAfterItsText) {
    auto& root = frontend_test::canvas(world());
    auto& box = frontend_test::element(root, "Field", {200, 200}, {600, 100});
    auto* field = box.AddComponent<engine::InputField>();
    auto* label =
        frontend_test::element(box, "Text", {0, 0}, {600, 100}).AddComponent<engine::Text>();
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->fontSize = 40;
    field->textComponent = label;
    field->setText("AB");
    auto caretPixels = [](const Image& image) {
        int n = 0;
        for (int y = 100; y < 150; ++y)
            for (int x = 100; x < 200; ++x)
                n += brightness(image.pixel(x, y)) > 2.0f;
        return n;
    };
    // The same text is counted both times, so the extra bright pixels come from the caret. The
    // counted area is the left third of the field, canvas x 200..400, where the short text ends.
    int without = caretPixels(frame());
    engine().ui().focus(*field);
    int with = caretPixels(frame());
    EXPECT_GT(with, without + 8);
}

TEST_F(FrameRendererTest, TheCameraSeesFrontFacesAndTheOverlayStaysOnTop) {
    darkness();
    camera({0, 0, -5});
    mesh(facingCamera(1, kRed, 0));
    mesh(facingCamera(1, kBlue, 0.5f, true)); // faces away: culled from this side
    Image image = frame();
    Vec2 centre{640, 360};
    EXPECT_LT(distance(at(image, centre), kRed), 0.15f) << "front faces face the camera";
    // At z 2 the green square is 7 units from the camera and the red one 5, so by depth alone red
    // would hide it.
    mesh(facingCamera(0.2f, kGreen, 2), 1, true); // behind the red square, but held
    image = frame();
    EXPECT_LT(distance(at(image, centre), kGreen), 0.15f);
}

TEST_F(FrameRendererTest, LitMeshesNeedLightWhileEmissiveOnesGlow) {
    darkness();
    camera({0, 0, -5});
    // The boxes' front faces lie half a unit nearer than their centres, 4.5 units from the camera.
    // Half the canvas height over tan 30° is 360 / 0.577 = 624 units, and 624 / 4.5 gives the 138
    // used below.
    engine::MeshRenderer& dull = mesh(fixtures::box({0.5f, 0.5f, 0.5f}, kRed), 0);
    dull.transform().setLocalPosition({-1, 0, 0});
    engine::MeshRenderer& lamp = mesh(fixtures::box({0.5f, 0.5f, 0.5f}, kRed), 1);
    lamp.transform().setLocalPosition({1, 0, 0});
    Image image = frame();
    // One unit off centre at 4.5 units' distance, with a 60 degree view: 138 canvas units.
    Vec2 left = {640 - 138, 360}, right = {640 + 138, 360};
    EXPECT_LT(brightness(at(image, left)), 0.1f);
    EXPECT_LT(distance(at(image, right), kRed), 0.15f);
    // The sun is added only after the first image, so the dark left box there serves as the
    // comparison and just the light has changed.
    engine::GameObject& sun = world().create("Sun");
    sun.AddComponent<engine::Light>()->intensity = 1;
    sun.transform().setLocalRotation(engine::Quat::lookRotation({0, 0, 1})); // onto the faces
    image = frame();
    EXPECT_GT(at(image, left).r, 0.4f) << "lit by the sun";
}

TEST_F(FrameRendererTest, AtNightLampsAndTheHeadlampLightTheGround) {
    darkness();
    engine::GameObject& eye = camera({0, 2, -6});
    eye.transform().setLocalRotation(engine::Quat::euler(20, 0, 0)); // looking down the street
    mesh(fixtures::ground(40, Color{0.8f, 0.8f, 0.8f, 1}), 0);
    // The middle of the view meets the ground 5.5 m ahead; the left edge about 5 m left of that,
    // under the lamp and well outside the headlamp's cone.
    const Vec2 middle{640, 360}, side{20, 360};
    engine::GameObject& lamp = world().create("Lamp");
    // The camera at height 2 looks down 20 degrees and meets the ground 2 / tan 20° = 5.5 ahead,
    // at z -6 + 5.5 = -0.5. The lamp hangs level with that spot but 5 to the left, 3 above the
    // ground and so well within its range of 8.
    lamp.transform().setLocalPosition({-5, 3, -0.5f});
    auto* pool = lamp.AddComponent<engine::PointLight>();
    pool->range = 8;
    pool->intensity = 3;
    Image image = frame();
    EXPECT_LT(brightness(at(image, side)), 0.05f) << "by day the lamp waits";
    EXPECT_LT(brightness(at(image, middle)), 0.05f);

    // This one flag switches on both the lamp's pool and the headlamp; in the image before it both
    // places were dark.
    engine().renderSettings().night = true;
    image = frame();
    float ahead = brightness(at(image, middle));
    EXPECT_GT(brightness(at(image, side)), 0.5f) << "a pool under the lamp";
    EXPECT_GT(ahead, 0.5f) << "the headlamp lights what is ahead";
    // With the lamp off, light at the side can come only from the headlamp, so the comparison with
    // `ahead` tells how narrow its cone is.
    pool->setEnabled(false);
    image = frame();
    EXPECT_LT(brightness(at(image, side)), ahead * 0.3f) << "a cone, not a flood";
}

TEST_F(FrameRendererTest, SeeThroughGlowAddsLightAndTheVignetteOnlyEdges) {
    darkness();
    camera({0, 0, -5}, Color::rgb(0x204060));
    auto& root = frontend_test::canvas(world());
    auto* vignette =
        frontend_test::element(root, "Pain", {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    vignette->shape = engine::Image::Shape::Vignette;
    // Alpha 0 keeps the vignette invisible while the backdrop and the glow are measured.
    vignette->color = Color{1, 0, 0, 0};
    const Vec2 middle{640, 360};
    Color backdrop = at(frame(), middle);

    engine::MeshRenderer& flash = mesh(facingCamera(1, Color{1, 0.5f, 0, 1}, 0), 1);
    // An alpha below 1 makes the glow see-through. Ordinary blending at 0.9 would leave a tenth of
    // the backdrop's blue, about 0.04 of 0.38; the check for 0.9 of it passes only if the light is
    // added on top.
    flash.tint = Color{1, 1, 1, 0.9f};
    Color glow = at(frame(), middle);
    EXPECT_GT(glow.r, backdrop.r + 0.8f) << "its light adds";
    EXPECT_GT(glow.b, backdrop.b * 0.9f) << "and the backdrop shows through";
    flash.gameObject().SetActive(false);

    // A flat tint of alpha 0.3 over the backdrop's red of 0.125 would give about 0.39, so a red
    // above 0.6 shows that the edge is drawn stronger than the alpha alone.
    vignette->color = Color{1, 0, 0, 0.3f};
    Image image = frame();
    Color edge = at(image, {4, 360}), inner = at(image, {120, 360});
    EXPECT_GT(edge.r, 0.6f) << "a light hit still shows at the edges";
    EXPECT_GT(edge.r, inner.r) << "fading inwards";
    EXPECT_GT(inner.r, backdrop.r);
    EXPECT_LT(distance(at(image, middle), backdrop), 0.03f) << "the middle stays clear";
    // A smooth glow: from the edge inwards, and along the diagonal into a corner, the red only
    // falls, and never by a visible step between neighbouring pixels.
    auto fallsSmoothly = [&](Vec2 from, Vec2 to) {
        // One step is one canvas unit on the longer axis, half a pixel, so no pixel on the way is
        // skipped. Between samples a rise of up to 2/255 is let through as rounding and a fall of
        // up to 6/255 as the gradient itself.
        const int steps = int(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)));
        float previous = at(image, from).r;
        for (int i = 1; i <= steps; ++i) {
            float red = at(image, from + (to - from) * (float(i) / float(steps))).r;
            if (red > previous + 2.0f / 255 || red < previous - 6.0f / 255)
                return false;
            previous = red;
        }
        return true;
    };
    EXPECT_TRUE(fallsSmoothly({1, 360}, {400, 360}));
    EXPECT_TRUE(fallsSmoothly({1, 1}, {360, 360}));
}

TEST_F(FrameRendererTest, ALowerRenderScaleSoftensTheWorldButNotTheInterface) {
    // A hard-edged square in the world and a box on the canvas, both seen along one row: drawn
    // at half the resolution and scaled up, the world's edge blurs over the pixels between; the
    // interface is drawn at the screen's own resolution and keeps its edge.
    darkness();
    const Color backdrop = Color::rgb(0x203040);
    camera({0, 0, -5}, backdrop);
    mesh(facingCamera(1, kGreen, 0));
    auto& root = frontend_test::canvas(world());
    frontend_test::element(root, "Box", {200, 260}, {200, 200})
        .AddComponent<engine::Image>()
        ->color = kRed;
    // Pixels on the row through the middle, about `edge`, that are neither of the two colours
    // either side of it.
    auto between = [](const Image& image, int edge, Color a, Color b) {
        int n = 0;
        // Covers the 16 pixels about the edge. A hard edge gives 0, because each pixel then
        // matches one of the two sides.
        for (int x = edge - 8; x < edge + 8; ++x) {
            Color c = image.pixel(x, image.height / 2);
            n += distance(c, a) > 0.1f && distance(c, b) > 0.1f ? 1 : 0;
        }
        return n;
    };
    auto squareEdge = [&](const Image& image) {
        // Walks left from the middle, which the square covers, to the first backdrop pixel. The
        // square's edge is near 320 - 312 / 5 = 258 and the red box ends at 200, so the walk stops
        // on the backdrop before it could meet the box.
        int x = image.width / 2;
        while (x > 0 && distance(image.pixel(x, image.height / 2), backdrop) > 0.1f)
            --x;
        return x;
    };
    auto& display = engine().system<engine::DisplaySettings>();
    // With the automatic scale on, the percent set below could be changed by the measured load.
    display.setDynamicScale(false);
    std::map<int, std::pair<int, int>> edges; // render scale: world's, interface's
    for (int percent :
         {engine::DisplaySettings::kMaxRenderScale, engine::DisplaySettings::kMinRenderScale}) {
        display.setRenderScale(percent);
        Image image = frame();
        // The box ends at canvas x 400, image x 200.
        edges[percent] = {between(image, squareEdge(image), backdrop, kGreen),
                          between(image, 200, kRed, backdrop)};
    }
    // The literal keys 100 and 50 must match the scale limits used in the loop: `operator[]` on a
    // missing key would quietly give a pair of zeros.
    EXPECT_EQ(edges[100].first, 0) << "at full scale the world's edge is one step";
    EXPECT_GE(edges[50].first, 2) << "at half scale it blurs over the pixels between";
    EXPECT_EQ(edges[50].second, edges[100].second) << "the interface keeps its own edge";
    display.setRenderScale(engine::DisplaySettings::kMaxRenderScale);
}

TEST_F(FrameRendererTest, TheAutomaticScaleReadsTheGpusTimeWhereTheContextHasAClock) {
    camera({0, 0, -5});
    mesh(facingCamera(1, kGreen, 0));
    engine::LogCapture log;
    engine().system<engine::DisplaySettings>().setDynamicScale(true);
    // The test fits either kind of context: without a clock it expects no GPU time at all instead
    // of being skipped.
    const auto source = GpuFrameTimer::choose(GpuFrameTimer::currentContext());
    const bool clock = source != GpuFrameTimer::Source::None;
    // A GPU's timing comes back some frames after its work, so the loop runs past the timer's
    // slots before the time is read.
    for (int i = 0; i < GpuFrameTimer::kSlots + 2; ++i) {
        frame();
        renderer_->frameWork(kFrame * 0.5, kFrame, engine());
    }
    const std::string said =
        std::string("The automatic render scale follows ") + GpuFrameTimer::describe(source);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [&](const engine::LogLine& l) { return l.text == said; }),
              1)
        << "its source, said once";
    // This has to stop the test on failure, since the next lines dereference the value where there
    // is a clock.
    ASSERT_EQ(renderer_->gpuSeconds().has_value(), clock);
    if (clock) {
        EXPECT_GE(*renderer_->gpuSeconds(), 0);
    }
}

TEST_F(FrameRendererTest, AShadeOverTheScreenGoesAtTheWorldsScaleWithWhatItDims) {
    // A box under a see-through shade over the whole screen, and a card over the shade: below
    // full scale the shade and the box go with the world, so the box's edge blurs while the
    // card's stays sharp; the dimmed colours stay what they were at full scale.
    darkness();
    const Color backdrop = Color::rgb(0x203040);
    camera({0, 0, -5}, backdrop);
    auto& root = frontend_test::canvas(world());
    frontend_test::element(root, "Box", {200, 260}, {200, 200})
        .AddComponent<engine::Image>()
        ->color = kRed;
    frontend_test::element(root, "Shade", {0, 0}, {1280, 720})
        .AddComponent<engine::Image>()
        ->color = Color{0, 0, 0, 0.5f};
    frontend_test::element(root, "Card", {800, 260}, {200, 200})
        .AddComponent<engine::Image>()
        ->color = kBlue;
    // A fade standing clear over everything is no shade.
    frontend_test::element(root, "Fade", {0, 0}, {1280, 720}).AddComponent<engine::Image>()->color =
        Color{0, 0, 0, 0};
    auto between = [](const Image& image, int edge) {
        // The colours either side are sampled from the image itself, ten pixels from the edge,
        // because the shade has dimmed them away from their named values.
        Color a = image.pixel(edge - 10, image.height / 2),
              b = image.pixel(edge + 10, image.height / 2);
        int n = 0;
        for (int x = edge - 8; x < edge + 8; ++x) {
            Color c = image.pixel(x, image.height / 2);
            n += distance(c, a) > 0.05f && distance(c, b) > 0.05f ? 1 : 0;
        }
        return n;
    };
    auto& display = engine().system<engine::DisplaySettings>();
    display.setDynamicScale(false);
    std::map<int, Image> images;
    for (int percent :
         {engine::DisplaySettings::kMaxRenderScale, engine::DisplaySettings::kMinRenderScale}) {
        display.setRenderScale(percent);
        images.emplace(percent, frame());
    }
    display.setRenderScale(engine::DisplaySettings::kMaxRenderScale);
    const Image &full = images.at(100), &half = images.at(50);
    // The box ends at canvas x 400 (image x 200), the card at canvas x 1000 (image x 500).
    EXPECT_EQ(between(full, 200), 0);
    EXPECT_GE(between(half, 200), 1) << "the dimmed box went with the world";
    // If the clear fade on top counted as a shade, the card beneath it would go with the world and
    // blur here.
    EXPECT_EQ(between(half, 500), 0) << "the card over the shade keeps its edge";
    // The three points lie in the dimmed box, on the bare backdrop and in the card, away from the
    // edges that may blur.
    for (Vec2 p : {Vec2{300, 360}, Vec2{100, 100}, Vec2{900, 360}})
        EXPECT_LT(distance(at(half, p), at(full, p)), 0.05f) << p.x << "," << p.y;
    // Half-transparent black over the red box halves it to about (0.45, 0.05, 0.05), a distance of
    // 0.55 from full red and so between the two limits.
    EXPECT_LT(distance(at(full, {300, 360}), kRed), 1.0f);
    EXPECT_GT(distance(at(full, {300, 360}), kRed), 0.3f) << "the box is dimmed";
}

TEST_F(FrameRendererTest, BeyondItsFarDistanceAMeshIsDrawnAsItsStandIn) {
    darkness();
    camera({0, 0, -5});
    engine::MeshRenderer& r = mesh(facingCamera(1, kGreen, 0));
    r.farMesh = facingCamera(1, kRed, 0);
    // The distance counts from the camera at z -5: the 5 units at first are under this limit, and
    // the 13 after the move below are over it.
    r.farDistance = 10;
    const Vec2 middle{640, 360};
    EXPECT_LT(distance(at(frame(), middle), kGreen), 0.1f) << "near: the detailed mesh";
    r.transform().setLocalPosition({0, 0, 8}); // 13 m from the camera
    r.transform().setLocalScale({3, 3, 1});
    EXPECT_LT(distance(at(frame(), middle), kRed), 0.1f) << "far: its stand-in";
}

TEST_F(FrameRendererTest, ACrowdInViewKeepsItsDetailForItsNearestOnly) {
    darkness();
    camera({0, 0, -5});
    auto detailed = facingCamera(0.1f, kGreen, 0), standIn = facingCamera(0.1f, kRed, 0);
    auto figure = [&](Vec3 at) -> engine::MeshRenderer& {
        engine::MeshRenderer& r = mesh(detailed);
        r.farMesh = standIn;
        r.farDistance = 20;
        r.transform().setLocalPosition(at);
        return r;
    };
    // The watched one stands 6 m ahead, well within its far distance; the crowd stands nearer,
    // in view to its left, or behind the camera, where it counts for nothing.
    engine::MeshRenderer& watched = figure({0, 0, 1});
    // The mesh reaches 0.1 to each side, so the scale of 10 makes it reach 1 and cover the sampled
    // middle.
    watched.transform().setLocalScale({10, 10, 1});
    std::vector<engine::MeshRenderer*> crowd;
    // One fewer than the limit, so the watched one takes the last detailed place. Writing `i + 1
    // <` avoids subtracting from an unsigned limit. At depth 2 the view reaches 2 * tan 30° * 16 /
    // 9 = 2.05 sideways, so x -2 is barely in view; a crowd set nearer or farther out could leave
    // the view and no longer count.
    for (size_t i = 0; i + 1 < SceneView::kDetailedParts; ++i)
        crowd.push_back(&figure({-2, 0, -3 + 0.01f * float(i)}));
    for (int i = 0; i < 50; ++i)
        figure({0, 0, -6 - 0.01f * float(i)});
    const Vec2 middle{640, 360};
    EXPECT_LT(distance(at(frame(), middle), kGreen), 0.1f) << "as many as keep their detail";
    figure({-2, 0, -2.5f});
    EXPECT_LT(distance(at(frame(), middle), kRed), 0.1f)
        << "one more nearer: the farthest gives way";
    crowd.front()->setEnabled(false);
    EXPECT_LT(distance(at(frame(), middle), kGreen), 0.1f) << "one fewer: it is back";
}

TEST_F(FrameRendererTest, TheHighestCameraIsDrawnAndNoCameraLeavesTheBackdrop) {
    Image empty = frame();
    EXPECT_LT(distance(empty.pixel(10, 10), SceneView::kNoCamera), 0.05f);
    darkness();
    camera({0, 0, 0}, Color::rgb(0x802020));
    // Both cameras stand at the same place and differ in background and depth, so the colour tells
    // which one was drawn.
    camera({0, 0, 0}, Color::rgb(0x208020)).GetComponent<engine::Camera>()->depth = 2;
    Image image = frame();
    EXPECT_LT(distance(image.pixel(10, 10), Color::rgb(0x208020)), 0.1f);
}

TEST_F(FrameRendererTest, TouchControlsShowOnlyWithTheirLayer) {
    auto& root = frontend_test::canvas(world());
    auto& layer = frontend_test::element(root, TouchControls::kLayerName, {0, 0}, {1280, 720});
    frontend_test::element(layer, "FireButton", {1090, 480}, {140, 140});
    InputFeed feed(engine().input());
    TouchControls touch(feed);
    touch.sync(world());
    Color shown = at(frame(&touch), {1160, 550});
    layer.SetActive(false);
    // Runs again after the layer is hidden and before the next frame, so that the controls are
    // drawn from the layer's new state.
    touch.sync(world());
    Color hidden = at(frame(&touch), {1160, 550});
    EXPECT_GT(distance(shown, hidden), 0.2f);
}

TEST_F(FrameRendererTest, AdsDrawOverTheGameAndBannersSitAtTheirPositions) {
    auto& root = frontend_test::canvas(world());
    frontend_test::element(root, "Red", {0, 0}, {1280, 720}).AddComponent<engine::Image>()->color =
        kRed;
    auto& ads = engine().system<engine::ads::AdSystem>();
    engine::ads::AdOverlay banner;
    banner.network = "Vireo";
    banner.width = 320;
    banner.height = 50;
    banner.position = engine::ads::AdPosition::Bottom;
    ads.setBannerLoaded(ads.addBanner(banner, {}));
    Image image = frame();
    EXPECT_LT(distance(at(image, {640, 100}), kRed), 0.1f);
    EXPECT_GT(distance(at(image, {640, 720 - 30}), kRed), 0.3f) << "the banner at the bottom";
    engine::ads::AdOverlay full;
    full.duration = 5;
    ads.openFullScreen(full, {});
    // The sample at (640, 100) was still red with only the banner up, so its change in this image
    // comes from the full-screen ad.
    image = frame();
    EXPECT_GT(distance(at(image, {640, 100}), kRed), 0.6f) << "the ad covers everything";
}

} // namespace
} // namespace frontend

namespace frontend {
namespace {

// A plain test without the fixture, so it runs even where no GL context can be made.
TEST(StatusLineTest, TheDebugLineKeepsToTheBottomMiddleOfTheSafeArea) {
    // The level's reference screen: the pause button and timer top left, the health panel
    // bottom left to x 388, the nearest button's edge at x 951.
    for (engine::Rect safe :
         {engine::Rect{{0, 0}, {1280, 720}}, engine::Rect{{60, 0}, {1540, 690}}}) {
        UiRect r = FrameRenderer::statusRect(safe);
        EXPECT_GE(r.x, safe.min.x);
        EXPECT_LE(r.x + r.width, safe.max.x);
        EXPECT_LE(r.y + r.height, safe.max.y);
        EXPECT_GT(r.y, safe.max.y - 60) << "at the bottom, well below the top's controls";
        // The limits 388 and 951 belong to a screen 1280 wide with its centre at 640. The second
        // area runs from 60 to 1540 with its centre at 800, so there the line is moved back by 160
        // before it is compared.
        float offCentre = safe.center().x - 640;
        EXPECT_GE(r.x - offCentre, 388) << "clear of the health panel";
        EXPECT_LE(r.x + r.width - offCentre, 951) << "clear of the buttons";
    }
}

} // namespace
} // namespace frontend
