#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vec.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

/// What the devices hand to the engine's input between two frames. The engine reads the last
/// state fed before a frame, so a press released again before that frame would be lost; here
/// such a release waits one frame, and every press is seen held for at least one frame.
/// Deltas (mouse motion, the wheel, look drags) add up over the frame and return to zero
/// after it.
class InputFeed {
public:
    explicit InputFeed(engine::InputState& input) : input_(input) {}

    /// A named control is held while any of its sources holds it: two keys, a key and a pad
    /// button. `source` tells them apart (any number unique to the key or button).
    void button(std::string_view name, bool held, int source = 0) {
        latch(buttons_, name, held, source);
    }
    void key(std::string_view name, bool held, int source = 0) { latch(keys_, name, held, source); }
    /// Down for one frame, then up.
    void tapButton(std::string_view name);
    void axis(std::string_view name, float value) { input_.setAxis(name, value); }
    /// Adds to an axis for this frame only.
    void addDelta(std::string_view name, float delta);
    /// The pointer in canvas units; `held` is the press that clicks the UI.
    void pointer(engine::Vec2 canvasPoint, bool held);

    /// Call after each engine frame: deferred releases go out and deltas are cleared.
    void frameDone();
    /// Lets go of every button, key and the pointer at once (focus loss).
    void releaseAll();

private:
    struct Latch {
        std::vector<int> holders;
        bool held = false;
        bool seen = true;            // a frame has run since the last press
        bool releasePending = false; // released before any frame saw the press
    };
    using Latches = std::map<std::string, Latch, std::less<>>;

    void latch(Latches& latches, std::string_view name, bool held, int source);
    void setLatch(Latches& latches, std::string_view name, Latch& l, bool held);
    void feed(const Latches& latches, std::string_view name, bool held);

    engine::InputState& input_;
    Latches buttons_, keys_;
    std::map<std::string, float, std::less<>> deltas_;
    Latch pointer_;
    engine::Vec2 pointerAt_;
};

} // namespace frontend
