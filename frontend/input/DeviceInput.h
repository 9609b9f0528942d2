#pragma once

#include "engine/runtime/Engine.h"
#include "frontend/input/InputFeed.h"
#include "frontend/input/PointerSpace.h"
#include "frontend/input/TouchControls.h"

#include <cstdint>
#include <memory>
#include <optional>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TextInputEvent;
struct SDL_MouseButtonEvent;
struct SDL_MouseMotionEvent;
struct SDL_MouseWheelEvent;
struct SDL_TouchFingerEvent;

namespace frontend {

class GamepadInput;

/// Turns SDL's keyboard, mouse, wheel, touch, text and controller events into the engine's
/// input: named controls, keys, the UI pointer, the on-screen controls and typed text.
///
/// During play the mouse is captured (relative mode): it turns the view and its buttons fire
/// and aim. Otherwise, and for touches, presses go to whatever is on top: an ad overlay, then a
/// UI element that takes input, then an on-screen control; the rest reach the UI pointer.
class DeviceInput {
public:
    static constexpr float kLookPerPixel = 0.04f; // look input per pixel of mouse motion
    static constexpr float kWheelPerNotch = 0.1f;
    static constexpr std::int64_t kMouseFinger = -1;

    DeviceInput(engine::Engine& engine, InputFeed& feed, TouchControls& touch);
    ~DeviceInput();
    DeviceInput(const DeviceInput&) = delete;
    DeviceInput& operator=(const DeviceInput&) = delete;

    void setPointerSpace(const PointerSpace& space) { space_ = space; }

    /// One event; true when it was an input event.
    bool handle(const SDL_Event& event);

    /// Whether the game is being played now, so the mouse should turn the view: the level's
    /// control layer shows, no panel holds the game (those pause the sound or the clock), the
    /// application has the focus and no ad covers it.
    static bool inPlay(engine::Engine& engine);
    /// Captures or frees the mouse; what it held is let go either way.
    void setCaptured(bool captured);

    /// Before each frame: the on-screen controls, text entry and the mouse capture follow
    /// the game.
    void beforeFrame();
    /// After each frame.
    void afterFrame() { feed_.frameDone(); }
    /// Focus went away: nothing stays held.
    void releaseAll();

private:
    void key(const SDL_KeyboardEvent& e);
    bool typing(const SDL_KeyboardEvent& e);
    void text(const SDL_TextInputEvent& e);
    void mouseButton(const SDL_MouseButtonEvent& e);
    void mouseMotion(const SDL_MouseMotionEvent& e);
    void wheel(const SDL_MouseWheelEvent& e);
    void finger(const SDL_TouchFingerEvent& e);

    void pointerDown(std::int64_t id, engine::Vec2 p);
    void pointerMove(std::int64_t id, engine::Vec2 p);
    void pointerUp(std::int64_t id, engine::Vec2 p);

    engine::Engine& engine_;
    InputFeed& feed_;
    TouchControls& touch_;
    std::unique_ptr<GamepadInput> gamepads_;
    PointerSpace space_;
    std::optional<std::int64_t> uiPointer_; // the finger (or mouse) that clicks the UI
    engine::Vec2 mouseAt_;
    bool captured_ = false;
    bool touchMode_ = false; // after touches, until the mouse, a key or a pad plays again
};

} // namespace frontend
