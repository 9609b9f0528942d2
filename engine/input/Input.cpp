/*
 * Keeps input in two stages: the setters record what was last fed in, and beginFrame copies that
 * into the values the queries answer from. Button, key and pointer holds therefore stay the same
 * between two beginFrame calls, however often the setters run, and edges compare the last two
 * copies. Raw axis values and the pointer position skip the copy and show at once. The static
 * Input functions pass their questions to the InputState that currentInput returns.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void InputState::setButton(std::string_view name, bool held) {
    // The maps compare with std::less<>, so a string is built only the first time a name is set.
    auto it = buttons_.find(name);
    if (it == buttons_.end())
        it = buttons_.emplace(std::string(name), Flag{}).first;
    it->second.feed = held;
}

void InputState::setKey(std::string_view name, bool held) {
    auto it = keys_.find(name);
    if (it == keys_.end())
        it = keys_.emplace(std::string(name), Flag{}).first;
    it->second.feed = held;
}

void InputState::setAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end())
        it = axes_.emplace(std::string(name), Axis{}).first;
    it->second.raw = value;
}

void InputState::setPointer(Vec2 position, bool held) {
    pointer_ = position;
    pointerFeed_ = held;
}

// Clears only the fed values, so went-up edges still appear at the next beginFrame; with
// axisSmoothing above 0, smoothed axes glide back to 0 from there.
void InputState::releaseAll() {
    for (auto& [n, f] : buttons_)
        f.feed = false;
    for (auto& [n, f] : keys_)
        f.feed = false;
    for (auto& [n, a] : axes_)
        a.raw = 0;
    pointerFeed_ = false;
}

void InputState::beginFrame(float dt) {
    for (auto* m : {&buttons_, &keys_})
        for (auto& [n, f] : *m) {
            // The old held has to be saved first; in the other order both flags would be equal and
            // no edge would show.
            f.was = f.held;
            f.held = f.feed;
        }
    for (auto& [n, a] : axes_) {
        if (axisSmoothing <= 0) {
            a.smooth = a.raw;
            continue;
        }
        float step = axisSmoothing * dt;
        // With axisSmoothing 3 and dt 0.1 the step is 0.3, so an axis at 0 with raw 1 goes 0.3,
        // 0.6, 0.9, 1. dt must not be negative: clamp needs a low bound no greater than the high
        // one.
        a.smooth += std::clamp(a.raw - a.smooth, -step, step);
    }
    pointerWasHeld_ = pointerHeld_;
    pointerHeld_ = pointerFeed_;
}

// Null for a name never set, which the queries turn into "not held, no edge".
const InputState::Flag* InputState::find(const std::map<std::string, Flag, std::less<>>& m,
                                         std::string_view n) const {
    auto it = m.find(n);
    return it == m.end() ? nullptr : &it->second;
}

bool InputState::button(std::string_view n) const {
    auto* f = find(buttons_, n);
    return f && f->held;
}
bool InputState::buttonDown(std::string_view n) const {
    auto* f = find(buttons_, n);
    return f && f->held && !f->was;
}
bool InputState::buttonUp(std::string_view n) const {
    auto* f = find(buttons_, n);
    return f && !f->held && f->was;
}
bool InputState::key(std::string_view n) const {
    auto* f = find(keys_, n);
    return f && f->held;
}
bool InputState::keyDown(std::string_view n) const {
    auto* f = find(keys_, n);
    return f && f->held && !f->was;
}
bool InputState::keyUp(std::string_view n) const {
    auto* f = find(keys_, n);
    return f && !f->held && f->was;
}
float InputState::axis(std::string_view n) const {
    auto it = axes_.find(n);
    return it == axes_.end() ? 0 : it->second.smooth;
}
float InputState::axisRaw(std::string_view n) const {
    auto it = axes_.find(n);
    return it == axes_.end() ? 0 : it->second.raw;
}

namespace {
const InputState& in() {
    return currentInput();
}
} // namespace

bool Input::GetButton(std::string_view n) {
    return in().button(n);
}
bool Input::GetButtonDown(std::string_view n) {
    return in().buttonDown(n);
}
bool Input::GetButtonUp(std::string_view n) {
    return in().buttonUp(n);
}
float Input::GetAxis(std::string_view n) {
    return in().axis(n);
}
float Input::GetAxisRaw(std::string_view n) {
    return in().axisRaw(n);
}
bool Input::GetKey(std::string_view n) {
    return in().key(n);
}
bool Input::GetKeyDown(std::string_view n) {
    return in().keyDown(n);
}
bool Input::GetKeyUp(std::string_view n) {
    return in().keyUp(n);
}

} // namespace engine
