#pragma once

#include "engine/math/Vec.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named buttons, axes and keys as devices or scripts last set them, with the went-down and
/// went-up edges of the current frame. Keys are named in lower case ("escape", "space", "w");
/// the device back key is "escape".
class InputState {
public:
    // Feeding side: devices, the touch controls and the script driver.
    void setButton(std::string_view name, bool held);
    void setAxis(std::string_view name, float value);
    void setKey(std::string_view name, bool held);
    void setPointer(Vec2 canvasPosition, bool held);
    /// Releases everything held (focus loss, scene change of the driver).
    void releaseAll();

    /// Freezes this frame's view: edges are the change since the previous frame.
    void beginFrame(float unscaledDelta);

    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;
    bool key(std::string_view name) const;
    bool keyDown(std::string_view name) const;
    bool keyUp(std::string_view name) const;
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerDown() const { return pointerHeld_ && !pointerWasHeld_; }
    bool pointerUp() const { return !pointerHeld_ && pointerWasHeld_; }
    /// Units a second at which a smoothed axis follows its raw value; 0 follows at once.
    float axisSmoothing = 0;

private:
    struct Flag {
        bool feed = false, held = false, was = false;
    };
    struct Axis {
        float raw = 0, smooth = 0;
    };
    const Flag* find(const std::map<std::string, Flag, std::less<>>& m, std::string_view n) const;
    std::map<std::string, Flag, std::less<>> buttons_, keys_;
    std::map<std::string, Axis, std::less<>> axes_;
    Vec2 pointer_;
    bool pointerFeed_ = false, pointerHeld_ = false, pointerWasHeld_ = false;
};

/// Game code's view of the current engine's input.
class Input {
public:
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
};

/// The running engine's input. Defined with the engine, in engine/runtime/.
InputState& currentInput();

} // namespace engine
