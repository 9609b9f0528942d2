/*
 * Drives the touch controls with numbered fingers and checks the axes and buttons that the
 * engine's input then reports. The fixture builds a 1280 by 720 control layer, and syncing the
 * controls with the world makes them follow that layout. Tests press, move and release fingers
 * between frames; the feed sits between the controls and the input, and closing a frame on it ends
 * that frame's look movement. Look axes are therefore read before the frame is closed, while stick
 * and button state can be read after it.
 */
#include "frontend/input/TouchControls.h"

#include "frontend/input/InputFeed.h"
#include "support/TestEngine.h"
#include "tests/frontend/FrontendTestUi.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

using engine::Vec2;

/// A control layer laid out as the level lays it: stick bottom left, look area on the right
/// half, small buttons on it.
class TouchControlsTest : public testing_support::EngineTest {
protected:
    TouchControlsTest() {
        auto& root = frontend_test::canvas(world());
        layer = &frontend_test::element(root, TouchControls::kLayerName, {0, 0}, {1280, 720});
        frontend_test::element(*layer, "MoveStick", {40, 370}, {320, 320});
        // The button rectangles below all lie inside this one, so a press on a button has to go to
        // the button rather than start a plain look drag.
        frontend_test::element(*layer, "LookArea", {640, 0}, {640, 720});
        frontend_test::element(*layer, "FireButton", {1090, 480}, {140, 140});
        aim = &frontend_test::element(*layer, "AimButton", {960, 560}, {100, 100});
        frontend_test::element(*layer, "ReloadButton", {1130, 330}, {96, 96});
        frontend_test::element(*layer, "WeaponButton", {1130, 190}, {96, 96});
        frontend_test::element(*layer, "MeleeButton", {980, 270}, {96, 96});
        // Tests press before they run any frame, so the controls must know the layout by now.
        sync();
    }
    void sync() { touch.sync(world()); }
    void frame() {
        step();
        feed.frameDone();
    }
    /// A frame whose input is still there to read afterwards.
    void step() {
        // Syncing first lets a control hidden since the last frame let go before the engine steps.
        sync();
        engine().step(kFrame);
    }
    float axis(const char* name) { return engine().input().axisRaw(name); }
    bool held(const char* name) { return engine().input().button(name); }

    engine::GameObject* layer;
    engine::GameObject* aim;
    // Members are built in order of declaration: the feed must exist before the controls that take
    // it.
    InputFeed feed{engine().input()};
    TouchControls touch{feed};
};

TEST_F(TouchControlsTest, TheStickCentresUnderTheThumbAndClampsAtFullDeflection) {
    ASSERT_TRUE(touch.press(1, {200, 530}));
    touch.move(1, {200 + TouchControls::kStickRadius * 0.5f, 530});
    frame();
    EXPECT_NEAR(axis("Joystick Move X"), 0.5f, 1e-5f);
    EXPECT_NEAR(axis("Joystick Move Y"), 0.0f, 1e-5f);
    // Three radii of travel clamp to 1. Canvas y grows downward, so a smaller y reads as a
    // positive axis.
    touch.move(1, {200, 530 - 3 * TouchControls::kStickRadius}); // far up
    frame();
    EXPECT_NEAR(axis("Joystick Move X"), 0.0f, 1e-5f);
    EXPECT_NEAR(axis("Joystick Move Y"), 1.0f, 1e-5f);
    touch.release(1);
    frame();
    EXPECT_EQ(axis("Joystick Move Y"), 0.0f);
}

TEST_F(TouchControlsTest, DragsInTheLookAreaAndOnFireTurnTheView) {
    ASSERT_TRUE(touch.press(1, {800, 300}));
    touch.move(1, {810, 290});
    step();
    EXPECT_NEAR(axis("Touch Look X"), 10 * TouchControls::kLookUnitsPerCanvas, 1e-5f);
    EXPECT_NEAR(axis("Touch Look Y"), 10 * TouchControls::kLookUnitsPerCanvas, 1e-5f); // up is up
    // Closes the first drag's frame; otherwise its 10 units would mix with the -10 expected from
    // the second finger.
    feed.frameDone();
    // Finger 1 is still down, so two fingers are tracked at once.
    ASSERT_TRUE(touch.press(2, {1160, 550}));
    touch.move(2, {1150, 550});
    step();
    EXPECT_TRUE(held("Fire"));
    EXPECT_NEAR(axis("Touch Look X"), -10 * TouchControls::kLookUnitsPerCanvas, 1e-5f);
    feed.frameDone();
    touch.release(2);
    frame();
    EXPECT_FALSE(held("Fire"));
}

TEST_F(TouchControlsTest, SmallButtonsAreThumbSizedAndAimToggles) {
    size_t aimIndex = 3;
    ASSERT_STREQ(TouchControls::kControls[aimIndex].objectName, "AimButton");
    // The press below is 54 units above the button's centre at (1010, 610), where the drawn square
    // reaches only 50.
    EXPECT_GE(touch.controlRect(aimIndex).width, TouchControls::kMinThumbSize);
    // Just outside the scene's 100-unit square, inside the thumb-sized circle.
    ASSERT_TRUE(touch.press(1, {1010, 556}));
    touch.release(1);
    frame();
    EXPECT_TRUE(held("Zoom"));
    // The first tap left the zoom on after the finger lifted; this second one turns it off.
    touch.press(1, {1010, 610});
    touch.release(1);
    frame();
    frame();
    EXPECT_FALSE(held("Zoom"));
}

TEST_F(TouchControlsTest, TheWeaponAndMeleeButtonsPressTheirControls) {
    struct Case {
        Vec2 at;
        const char* control;
    } cases[] = {{{1178, 238}, "Select Next Weapon"}, {{1028, 318}, "Melee Attack"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(touch.press(1, c.at)) << c.control;
        step();
        EXPECT_TRUE(held(c.control));
        EXPECT_FALSE(held("Fire"));
        feed.frameDone();
        touch.release(1);
        frame();
        EXPECT_FALSE(held(c.control));
    }
}

TEST_F(TouchControlsTest, HidingTheLayerOrAControlLetsGoOfItsFingers) {
    ASSERT_TRUE(touch.press(1, {1160, 550}));
    ASSERT_TRUE(touch.press(2, {1010, 610})); // aim on
    frame();
    EXPECT_TRUE(held("Fire"));
    EXPECT_TRUE(held("Zoom"));
    // Hiding the button also ends its toggle, though finger 2 never lifts.
    aim->SetActive(false);
    frame();
    EXPECT_FALSE(held("Zoom"));
    touch.press(3, {1010, 610}); // where aim was: now the look area
    frame();
    EXPECT_FALSE(held("Zoom"));
    layer->SetActive(false);
    frame();
    frame();
    EXPECT_FALSE(held("Fire"));
    EXPECT_FALSE(touch.shown());
    // The look area takes this same point while the layer is shown.
    EXPECT_FALSE(touch.press(4, {800, 300}));
}

} // namespace
} // namespace frontend
