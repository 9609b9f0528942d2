/*
 * Checks how raw input becomes what the game reads in a frame. The first group calls the feed
 * directly; the second sends SDL events through the device router, which passes them on to the
 * feed, the focused text field, a full-screen ad or the on-screen controls. Held state is read
 * back from the engine after stepping frames, so the number of frames between an event and its
 * check matters.
 */
#include "engine/ads/AdSystem.h"
#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frontend/input/DeviceInput.h"
#include "frontend/input/InputFeed.h"
#include "frontend/input/detail/GamepadInput.h"
#include "support/TestEngine.h"
#include "tests/frontend/FrontendTestUi.h"

#include <SDL2/SDL.h> // the router is fed SDL's own events
#include <gtest/gtest.h>

namespace frontend {
namespace {

using engine::Vec2;
using frontend_test::ClickCounter;

class InputFeedTest : public testing_support::EngineTest {
protected:
    /// One engine frame as the window runs it.
    void frame() {
        // The engine must read the input before frameDone() closes the frame, because that call
        // returns the added-up deltas to zero.
        engine().step(kFrame);
        feed.frameDone();
    }
    engine::InputState& in() { return engine().input(); }
    InputFeed feed{engine().input()};
};

// The feed holds a release back when its press has not been seen yet: the first frame reads down,
// the second up, the third neither. Passing both on at once would lose the press.
TEST_F(InputFeedTest, APressReleasedBeforeTheFrameIsStillSeenForOneFrame) {
    feed.button("Jump", true);
    feed.button("Jump", false);
    feed.key("space", true);
    feed.key("space", false);
    frame();
    EXPECT_TRUE(in().buttonDown("Jump"));
    EXPECT_TRUE(in().keyDown("space"));
    frame();
    EXPECT_TRUE(in().buttonUp("Jump"));
    EXPECT_TRUE(in().keyUp("space"));
    frame();
    EXPECT_FALSE(in().button("Jump"));
}

// The last argument tells the sources of one control apart. Releasing source 1 leaves source 2
// holding, so buttonUp is not due until both have let go.
TEST_F(InputFeedTest, AControlStaysHeldWhileAnyOfItsSourcesHoldsIt) {
    feed.button("Forward", true, 1); // W
    feed.button("Forward", true, 2); // the up arrow
    frame();
    feed.button("Forward", false, 1);
    frame();
    EXPECT_TRUE(in().button("Forward"));
    feed.button("Forward", false, 2);
    frame();
    EXPECT_FALSE(in().button("Forward"));
    EXPECT_TRUE(in().buttonUp("Forward"));
}

TEST_F(InputFeedTest, DeltasAddUpOverAFrameAndReturnToZero) {
    feed.addDelta("Mouse X", 0.5f);
    feed.addDelta("Mouse X", 0.25f);
    engine().step(kFrame); // what the frame reads
    EXPECT_FLOAT_EQ(in().axisRaw("Mouse X"), 0.75f);
    feed.frameDone();
    engine().step(kFrame);
    EXPECT_FLOAT_EQ(in().axisRaw("Mouse X"), 0.0f);
}

// A tap needs no release from the caller, and two taps before one frame merge: the second frame
// sees no press left over.
TEST_F(InputFeedTest, TapsGiveOnePressEachFrame) {
    feed.tapButton("Select Next Weapon");
    feed.tapButton("Select Next Weapon");
    frame();
    EXPECT_TRUE(in().buttonDown("Select Next Weapon"));
    frame();
    EXPECT_FALSE(in().button("Select Next Weapon"));
}

// The point lies inside the button, which spans 100 to 300 across and 100 to 180 down. Press and
// release are both fed before the first frame; the click is due by the end of the second.
TEST_F(InputFeedTest, AClickFasterThanAFrameStillClicksTheButton) {
    auto& counter = *world().create("Counter").AddComponent<ClickCounter>();
    auto& root = frontend_test::canvas(world());
    frontend_test::button(root, counter, {100, 100}, {200, 80});
    feed.pointer({150, 130}, true);
    feed.pointer({150, 130}, false);
    frame();
    frame();
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(InputFeedTest, ReleasingEverythingDropsHeldControlsAndThePointer) {
    feed.button("Fire", true);
    feed.pointer({10, 10}, true);
    frame();
    feed.releaseAll();
    frame();
    EXPECT_FALSE(in().button("Fire"));
    EXPECT_FALSE(in().pointerHeld());
}

/// Events as SDL delivers them, through the window's router.
class DeviceInputTest : public InputFeedTest {
protected:
    // Hides the base fixture's frame() rather than overriding it, so the tests of this fixture
    // also run beforeFrame(), ahead of the step that reads the input.
    void frame() {
        input.beforeFrame();
        InputFeedTest::frame();
    }
    static SDL_Event keyEvent(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }
    // SDL gives finger positions as fractions of the window, so a canvas point is divided by the
    // 1280 by 720 canvas: {640, 360} becomes 0.5, 0.5.
    static SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, Vec2 canvasPoint) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = canvasPoint.x / 1280;
        e.tfinger.y = canvasPoint.y / 720;
        return e;
    }
    void tapKey(SDL_Scancode code) {
        input.handle(keyEvent(code, true));
        input.handle(keyEvent(code, false));
    }

    TouchControls touch{feed};
    DeviceInput input{engine(), feed, touch};
};

TEST_F(DeviceInputTest, KeysFeedTheirControlsAndTheirEngineNames) {
    input.handle(keyEvent(SDL_SCANCODE_W, true));
    input.handle(keyEvent(SDL_SCANCODE_LSHIFT, true));
    tapKey(SDL_SCANCODE_AC_BACK);
    frame();
    EXPECT_TRUE(in().button("Forward"));
    EXPECT_TRUE(in().button("Sprint"));
    EXPECT_TRUE(in().key("w"));
    EXPECT_TRUE(in().key("left shift"));
    EXPECT_TRUE(in().keyDown("escape")); // the device back key
}

// The ë takes two bytes in UTF-8, and one backspace must remove both, leaving "Zo" rather than a
// broken character. The W key must not reach Forward while the field has focus, and return ends
// that focus without waiting for a frame.
TEST_F(DeviceInputTest, AFocusedFieldTakesTypedTextAndBackspaceInsteadOfTheControls) {
    auto& root = frontend_test::canvas(world());
    auto* field =
        frontend_test::element(root, "Name", {0, 0}, {300, 60}).AddComponent<engine::InputField>();
    engine().ui().focus(*field);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "Zoë");
    input.handle(typed);
    tapKey(SDL_SCANCODE_BACKSPACE);
    tapKey(SDL_SCANCODE_W);
    frame();
    EXPECT_EQ(field->text, "Zo");
    EXPECT_FALSE(in().button("Forward"));
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(engine().ui().focusedField(), nullptr);
}

TEST_F(DeviceInputTest, AFullScreenAdTakesTheBackKeyAndClosesOnlyAfterItsCountdown) {
    auto& ads = engine().system<engine::ads::AdSystem>();
    ads.autoClose = false;
    int ended = 0;
    engine::ads::AdOverlay overlay;
    overlay.duration = 1;
    ASSERT_TRUE(ads.openFullScreen(overlay, [&](engine::ads::AdEnding) { ++ended; }));
    // The first press comes before the one-second duration is over, so it is swallowed without
    // ending the ad. The second, after a further 1.1 seconds, ends it at once, with no frame in
    // between.
    tapKey(SDL_SCANCODE_ESCAPE);
    frame();
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(in().key("escape")); // the game never saw it
    advance(1.1);
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(engine().application().focused());
}

TEST_F(DeviceInputTest, TouchesGoToTheUiOnTopAndElseToTheOnScreenControls) {
    auto& counter = *world().create("Counter").AddComponent<ClickCounter>();
    auto& root = frontend_test::canvas(world());
    auto& layer = frontend_test::element(root, "cf", {0, 0}, {1280, 720});
    frontend_test::element(layer, "FireButton", {1100, 500}, {140, 140});
    frontend_test::element(layer, "LookArea", {640, 0}, {640, 720});
    frontend_test::button(root, counter, {1180, 20}, {80, 80}); // a pause button over the area
    frame();

    // Finger 1 is at the centre of the fire button, which spans 1100 to 1240 by 500 to 640. Finger
    // 2 lies over both the look area and the pause button, and the UI button must win. Both are
    // down together, so the ids keep them apart.
    input.handle(fingerEvent(SDL_FINGERDOWN, 1, {1170, 570}));
    input.handle(fingerEvent(SDL_FINGERDOWN, 2, {1220, 60}));
    frame();
    EXPECT_TRUE(in().button("Fire"));
    input.handle(fingerEvent(SDL_FINGERUP, 2, {1220, 60}));
    input.handle(fingerEvent(SDL_FINGERUP, 1, {1170, 570}));
    frame();
    frame();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_FALSE(in().button("Fire"));

    engine().audio().paused = true; // as a panel holding the level pauses the sound
    input.handle(fingerEvent(SDL_FINGERDOWN, 3, {1170, 570}));
    frame();
    EXPECT_FALSE(in().button("Fire")) << "the controls rest while a panel holds the game";
}

// Opacity follows the device used last: keys, the mouse or a pad button fade the controls out and
// a touch brings them back. Input does not wait for the fade, so the first touch fires while the
// controls are still partly transparent.
TEST_F(DeviceInputTest, OnScreenControlsFadeOutForKeysAndMouseAndBackOnTheFirstTouch) {
    auto& root = frontend_test::canvas(world());
    auto& layer = frontend_test::element(root, "cf", {0, 0}, {1280, 720});
    frontend_test::element(layer, "FireButton", {1100, 500}, {140, 140});
    auto fadeFrames = [&] {
        for (int i = 0; i < 30; ++i) // half a second: longer than a fade
            frame();
    };
    tapKey(SDL_SCANCODE_W);
    fadeFrames();
    EXPECT_FALSE(touch.touching());
    EXPECT_EQ(touch.opacity(), 0.0f) << "keys play: the controls are gone";

    input.handle(fingerEvent(SDL_FINGERDOWN, 1, {1170, 570}));
    frame();
    EXPECT_TRUE(touch.touching());
    EXPECT_TRUE(in().button("Fire")) << "the first touch already fires";
    EXPECT_GT(touch.opacity(), 0.0f);
    EXPECT_LT(touch.opacity(), 1.0f) << "they fade in, not pop";
    input.handle(fingerEvent(SDL_FINGERUP, 1, {1170, 570}));
    fadeFrames();
    EXPECT_EQ(touch.opacity(), 1.0f);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 5;
    input.handle(motion);
    fadeFrames();
    EXPECT_EQ(touch.opacity(), 0.0f) << "the mouse plays";

    // This touch brings the controls back after the mouse hid them. It lands left of the fire
    // button and is released before a frame runs, yet still counts.
    input.handle(fingerEvent(SDL_FINGERDOWN, 2, {600, 300}));
    input.handle(fingerEvent(SDL_FINGERUP, 2, {600, 300}));
    fadeFrames();
    SDL_Event drift{};
    drift.type = SDL_CONTROLLERAXISMOTION;
    drift.caxis.value = 3000; // a resting stick's drift is not play
    input.handle(drift);
    fadeFrames();
    EXPECT_TRUE(touch.touching());
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    input.handle(pad);
    fadeFrames();
    EXPECT_FALSE(touch.touching()) << "a pad button plays";
}

// SDL reports up as negative, so the sign is turned round. The range is uneven, -32768 to 32767,
// yet the check wants 1 at the far end: dividing by 32767 alone would give about 1.00003. The
// d-pad's left button is read back as -1 on an axis.
TEST_F(DeviceInputTest, PadSticksPointUpAsPositiveAndThePadIsAnAxis) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32768; // pushed fully up
    input.handle(e);
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    e.caxis.value = 32767;
    input.handle(e);
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    b.cbutton.state = SDL_PRESSED;
    input.handle(b);
    b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input.handle(b);
    frame();
    EXPECT_FLOAT_EQ(in().axisRaw(GamepadInput::kMoveY), 1.0f);
    EXPECT_FLOAT_EQ(in().axisRaw(GamepadInput::kRightTrigger), 1.0f);
    EXPECT_FLOAT_EQ(in().axisRaw(GamepadInput::kDpadX), -1.0f);
    EXPECT_TRUE(in().button("Jump"));
}

} // namespace
} // namespace frontend
