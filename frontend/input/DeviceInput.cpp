/*
 * Routes each SDL event to the game or the UI. `handle` dispatches by type; finger events and free
 * mouse events become canvas points that share one path through `pointerDown`, `pointerMove` and
 * `pointerUp`, the mouse acting as finger `kMouseFinger`. `touchMode_` remembers which kind of
 * device played last, and `beforeFrame` combines it with `inPlay` to decide on capture. While
 * `captured_` is set, mouse buttons and motion bypass the pointer path. `beforeFrame` has to run
 * ahead of each engine frame, or capture, text entry and the on-screen controls lag behind the
 * game.
 */
#include "frontend/input/DeviceInput.h"

#include "engine/ads/AdSystem.h"
#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "frontend/input/detail/GamepadInput.h"
#include "frontend/input/detail/KeyBindings.h"
#include "frontend/ui/AdOverlayView.h"

#include <SDL2/SDL.h>
#include <cstdlib>

namespace frontend {

namespace {

/// Below this the clock is held by a panel; bullet time runs well above it.
constexpr float kPausedTimeScale = 0.01f;
/// A pad axis past this (of 32767) means the pad is being played, not drifting.
constexpr int kPadPlays = 12000;
/// Sources of the mouse buttons in the feed, apart from keys, pads and touches.
constexpr int kMouseSourceBase = 300000;

engine::Vec2 point(float x, float y) {
    return {x, y};
}

} // namespace

DeviceInput::DeviceInput(engine::Engine& engine, InputFeed& feed, TouchControls& touch)
    : engine_(engine), feed_(feed), touch_(touch), gamepads_(std::make_unique<GamepadInput>()) {
    // Desktop SDL starts with text entry on; it should only run while a field has the focus.
    SDL_StopTextInput();
}

DeviceInput::~DeviceInput() {
    // Leaves relative mode if it is on. That also writes to the feed, so the feed must outlive
    // this object.
    setCaptured(false);
}

// A missing layer gives false, so scenes without one leave the mouse free. The clock test is
// strict: a time scale of 0 or exactly 0.01 is not play, while 0.3 is.
bool DeviceInput::inPlay(engine::Engine& engine) {
    engine::GameObject* layer = engine.world().Find(TouchControls::kLayerName);
    return layer && engine::UiSystem::visible(*layer) && !engine.audio().paused &&
           engine.time().timeScale > kPausedTimeScale && engine.application().focused() &&
           !engine.system<engine::ads::AdSystem>().fullScreen();
}

bool DeviceInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(e.key);
        return true;
    case SDL_TEXTINPUT:
        text(e.text);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseButton(e.button);
        return true;
    case SDL_MOUSEMOTION:
        mouseMotion(e.motion);
        return true;
    case SDL_MOUSEWHEEL:
        wheel(e.wheel);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(e.tfinger);
        return true;
    default:
        // Only events the pad code accepts count as input here. With the limit at 12000, an axis
        // value of 9000 is still handled but keeps touch mode, while 15000 or -15000 ends it.
        if (!gamepads_->handle(e, feed_))
            return false;
        // The pad plays: a button, or a stick pushed well past its drift.
        if (e.type == SDL_CONTROLLERBUTTONDOWN ||
            (e.type == SDL_CONTROLLERAXISMOTION && std::abs(int(e.caxis.value)) > kPadPlays))
            touchMode_ = false;
        return true;
    }
}

void DeviceInput::key(const SDL_KeyboardEvent& e) {
    bool down = e.type == SDL_KEYDOWN;
    SDL_Scancode code = e.keysym.scancode;
    bool back = code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK;
    auto& ads = engine_.system<engine::ads::AdSystem>();
    if (ads.fullScreen()) {
        // The ad covers the game: the back key acts on the ad, the rest go nowhere.
        if (down && back && !e.repeat)
            AdOverlayView::back(ads);
        return;
    }
    // Tested ahead of the repeat check so that a held Backspace goes on deleting, while repeats
    // never reach the game.
    if (typing(e))
        return;
    if (e.repeat)
        return;
    touchMode_ = false;
    std::string name = engineKeyName(code);
    // One key can feed both its own name and the controls bound to it. The scancode is the source,
    // so of two keys bound to one control, releasing the first leaves the control held by the
    // second.
    if (!name.empty())
        feed_.key(name, down, int(code));
    for (const KeyBinding& b : keyBindings())
        if (b.key == code)
            feed_.button(b.control, down, int(code));
}

bool DeviceInput::typing(const SDL_KeyboardEvent& e) {
    engine::InputField* field = engine_.ui().focusedField();
    if (!field)
        return false;
    // Releases are swallowed too, but only presses edit the field or end the focus.
    if (e.type != SDL_KEYDOWN)
        return true;
    switch (e.keysym.scancode) {
    case SDL_SCANCODE_BACKSPACE:
        field->backspace();
        break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        engine_.ui().clearFocus();
        break;
    default:
        break;
    }
    return true; // while a field has the focus, keys type rather than play
}

void DeviceInput::text(const SDL_TextInputEvent& e) {
    if (engine::InputField* field = engine_.ui().focusedField())
        field->type(e.text);
}

void DeviceInput::mouseButton(const SDL_MouseButtonEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID)
        return; // the touch events themselves are handled
    touchMode_ = false;
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    // A captured mouse has no position on the UI, so its buttons go straight to controls. The
    // button number added to the base keeps left and right apart as sources.
    if (captured_) {
        if (e.button == SDL_BUTTON_LEFT)
            feed_.button(kFireControl, down, kMouseSourceBase + e.button);
        else if (e.button == SDL_BUTTON_RIGHT)
            feed_.button(kZoomControl, down, kMouseSourceBase + e.button);
        return;
    }
    if (e.button != SDL_BUTTON_LEFT)
        return;
    mouseAt_ = space_.fromWindow(point(float(e.x), float(e.y)));
    if (down)
        pointerDown(kMouseFinger, mouseAt_);
    else
        pointerUp(kMouseFinger, mouseAt_);
}

void DeviceInput::mouseMotion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID)
        return;
    if (captured_) {
        touchMode_ = false;
        feed_.addDelta(kMouseX, float(e.xrel) * kLookPerPixel);
        feed_.addDelta(kMouseY, -float(e.yrel) * kLookPerPixel); // moving the mouse up looks up
        return;
    }
    // A motion event without movement does not count as use of the mouse, so it leaves touch mode
    // on.
    if (e.xrel != 0 || e.yrel != 0)
        touchMode_ = false;
    mouseAt_ = space_.fromWindow(point(float(e.x), float(e.y)));
    pointerMove(kMouseFinger, mouseAt_);
}

void DeviceInput::wheel(const SDL_MouseWheelEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID || e.y == 0)
        return;
    // A flipped wheel reports the opposite sign: y of -1 becomes 1 notch, adding 0.1 to the axis.
    float notches = float(e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y);
    feed_.addDelta(kMouseWheel, notches * kWheelPerNotch);
    if (captured_)
        feed_.tapButton(notches > 0 ? kNextWeapon : kPreviousWeapon);
}

void DeviceInput::finger(const SDL_TouchFingerEvent& e) {
    touchMode_ = true;
    // Capture ends now rather than at the next `beforeFrame`, so fire or zoom held by the mouse is
    // let go before the finger acts.
    if (captured_)
        setCaptured(false);
    auto id = std::int64_t(e.fingerId);
    engine::Vec2 p = space_.fromNormalised(point(e.x, e.y));
    if (e.type == SDL_FINGERDOWN)
        pointerDown(id, p);
    else if (e.type == SDL_FINGERMOTION)
        pointerMove(id, p);
    else
        pointerUp(id, p);
}

// The order decides who owns the press: ad, then on-screen control if no UI element is hit, then
// the UI pointer. An owner recorded here gets the later moves and release of the same id.
void DeviceInput::pointerDown(std::int64_t id, engine::Vec2 p) {
    engine::Vec2 canvas = space_.canvasSize();
    if (AdOverlayView::press(engine_.system<engine::ads::AdSystem>(), p, canvas,
                             engine_.ui().safeArea(canvas)))
        return;
    // The on-screen controls play the game; while a panel holds it, presses are the panel's.
    bool onUi = engine_.ui().hitTest(p) != nullptr;
    if (!onUi && inPlay(engine_) && touch_.press(id, p))
        return;
    if (uiPointer_)
        return; // one finger at a time clicks the UI
    uiPointer_ = id;
    feed_.pointer(p, true);
}

// Ownership, not position, picks the receiver, so a drag that leaves its control still belongs to
// it. A second finger that owns nothing is ignored.
void DeviceInput::pointerMove(std::int64_t id, engine::Vec2 p) {
    if (touch_.holds(id)) {
        touch_.move(id, p);
        return;
    }
    if (uiPointer_ == id)
        feed_.pointer(p, true);
    else if (!uiPointer_ && id == kMouseFinger)
        feed_.pointer(p, false); // the free mouse hovers
}

void DeviceInput::pointerUp(std::int64_t id, engine::Vec2 p) {
    if (touch_.holds(id)) {
        touch_.release(id);
        return;
    }
    // Only the id that pressed the UI may release it; another finger lifting must not end the
    // click.
    if (uiPointer_ != id)
        return;
    uiPointer_.reset();
    feed_.pointer(p, false);
}

void DeviceInput::setCaptured(bool captured) {
    // `beforeFrame` calls this every frame, so without the early return the releases below would
    // go out each time and cut short a held button.
    if (captured == captured_)
        return;
    captured_ = captured;
    // Sent in both directions, because the matching button-up will arrive in the other mode and
    // take a different path.
    feed_.button(kFireControl, false, kMouseSourceBase + SDL_BUTTON_LEFT);
    feed_.button(kZoomControl, false, kMouseSourceBase + SDL_BUTTON_RIGHT);
    // A UI press begun by the mouse ends at its last known point, since captured motion no longer
    // updates `mouseAt_`. A finger's press is left alone.
    if (uiPointer_ == kMouseFinger) {
        uiPointer_.reset();
        feed_.pointer(mouseAt_, false);
    }
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    if (captured) {
        int ignored = 0;
        SDL_GetRelativeMouseState(&ignored, &ignored); // no jump from before the capture
    }
}

// The controls are synced first, so grabs on hidden ones are dropped before the frame runs.
// Capture uses the touch mode left by the events handled since the last frame.
void DeviceInput::beforeFrame() {
    touch_.sync(engine_.world());
    touch_.followDevice(touchMode_, engine_.time().unscaledDeltaTime);
    setCaptured(!touchMode_ && inPlay(engine_));
    bool wantsText = engine_.ui().focusedField() != nullptr;
    // SDL is called only on a change of focus state, not on every frame.
    if (wantsText != bool(SDL_IsTextInputActive()))
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
}

// The on-screen controls go first: they centre the stick axes and forget their fingers, then the
// feed drops whatever is still held.
void DeviceInput::releaseAll() {
    touch_.releaseAll();
    uiPointer_.reset();
    feed_.releaseAll();
}

} // namespace frontend
