/*
 * Carries out the autopilot's decisions as taps on the UI and as button and axis values on the
 * engine's input. UI buttons are found by the name of the listener wired to them, optionally
 * narrowed by its number. Held controls and touched axes are remembered, so that releaseAll can
 * reset just those.
 */
#include "app/autopilot/Hands.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/player/CameraControl.h"

#include <algorithm>
#include <cmath>

namespace app::autopilot {

namespace {

constexpr const char* kLookX = "Mouse X";
constexpr const char* kLookY = "Mouse Y";

// A listener's number is stored as a double and loses any fraction here; an argument of another
// type gives nothing.
std::optional<int> wholeArgument(const engine::Listener& listener) {
    if (const double* n = std::get_if<double>(&listener.argument))
        return static_cast<int>(*n);
    return std::nullopt;
}

/// The buttons a player could press now for `listener`, topmost last: wired, visible and
/// reached by a tap at their centre.
std::vector<engine::Button*> pressable(engine::Engine& engine, std::string_view listener,
                                       std::optional<int> argument) {
    std::vector<engine::Button*> buttons = engine.ui().buttonsWiredTo(listener);
    if (argument)
        std::erase_if(buttons, [&](const engine::Button* b) {
            // Name and number must match on the same listener: a button wired to A(3) and B(5) is
            // not a match for A with 5.
            return std::none_of(b->onClick.begin(), b->onClick.end(), [&](const auto& l) {
                return l.name() == listener && wholeArgument(l) == argument;
            });
        });
    std::erase_if(buttons, [&](const engine::Button* b) { return !engine.ui().reachable(*b); });
    return buttons;
}

} // namespace

bool Hands::press(std::string_view listener, std::optional<int> argument) {
    std::vector<engine::Button*> buttons = pressable(engine_, listener, argument);
    if (buttons.empty())
        return false;
    // True means the tap was sent, not that the listener has run.
    engine_.ui().tap(engine::UiSystem::centreOf(buttons.back()->gameObject()));
    return true;
}

bool Hands::canPress(std::string_view listener, std::optional<int> argument) const {
    return !pressable(engine_, listener, argument).empty();
}

// Unlike press, this also counts buttons that cannot be reached now, so a number returned here may
// still fail canPress. Numbers 3, 1, 3 come back as 1, 3.
std::vector<int> Hands::choices(std::string_view listener) const {
    std::vector<int> out;
    for (const engine::Button* b : engine_.ui().buttonsWiredTo(listener))
        for (const engine::Listener& l : b->onClick)
            if (std::optional<int> n = wholeArgument(l); n && l.name() == listener)
                out.push_back(*n);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void Hands::hold(const std::string& control, bool held) {
    // Only changes go to the input, so a caller may repeat the same wish every frame.
    if (held == holding(control))
        return;
    engine_.input().setButton(control, held);
    if (held)
        held_.insert(control);
    else
        held_.erase(control);
}

void Hands::axis(const std::string& name, float value) {
    engine_.input().setAxis(name, value);
    axes_.insert(name);
}

void Hands::look(const CameraControl& view, float yawDegrees, float pitchDegrees) {
    // The camera adds the look axes, times its rates, once a frame; up looks up unless the
    // player inverted the look.
    auto per = [](float rate) { return std::fabs(rate) > 0 ? rate : 1.0f; };
    // Dividing by the rate cancels the camera's own multiplication: 6 degrees at a rate of 3 sets
    // the axis to 2. A zero rate counts as 1 to avoid dividing by zero, and a negative one keeps
    // its sign.
    axis(kLookX, yawDegrees / per(view.mouseYawRate()));
    axis(kLookY, -pitchDegrees / per(view.mousePitchRate()));
}

void Hands::releaseAll() {
    // Goes to the input directly because hold would erase from held_ while this loop walks it.
    for (const std::string& control : held_)
        engine_.input().setButton(control, false);
    held_.clear();
    for (const std::string& name : axes_)
        engine_.input().setAxis(name, 0);
    axes_.clear();
}

} // namespace app::autopilot
