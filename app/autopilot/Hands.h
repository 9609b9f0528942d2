#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}
class CameraControl;

namespace app::autopilot {

/// The autopilot's only way to act on the game, as a player's fingers would: clicking the
/// buttons on screen, holding the named controls and moving the look and move axes. It never
/// calls a game operation or writes a game field.
class Hands {
public:
    explicit Hands(engine::Engine& engine) : engine_(engine) {}

    /// Taps the centre of the topmost visible, interactable button wired to "Class.Operation"
    /// (to the one passing `argument`, when given) that nothing covers. False when the screen
    /// shows no such button a finger could reach.
    bool press(std::string_view listener, std::optional<int> argument = std::nullopt);
    bool canPress(std::string_view listener, std::optional<int> argument = std::nullopt) const;
    /// The whole-number arguments of the visible, interactable buttons wired to `listener`, in
    /// rising order (the level cards that are open, the weapon slots).
    std::vector<int> choices(std::string_view listener) const;

    void hold(const std::string& control, bool held);
    void axis(const std::string& name, float value);
    /// Moves the look axes so that `view` turns by these degrees this frame (negative pitch
    /// looks up).
    void look(const CameraControl& view, float yawDegrees, float pitchDegrees);
    bool holding(const std::string& control) const { return held_.count(control) > 0; }
    /// Lets go of every control and centres every axis these hands touched.
    void releaseAll();

private:
    engine::Engine& engine_;
    std::set<std::string> held_;
    std::set<std::string> axes_;
};

} // namespace app::autopilot
