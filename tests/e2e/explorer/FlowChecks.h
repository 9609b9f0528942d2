#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "game/level/UIManager.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace flow_explorer {

/// What a level must keep true after every frame, whatever the player and the platform did:
/// a panel on top always offers a button a finger can reach, an attempt has at most one result
/// and pays its coins once, for the kills it counted, the best level reached and the horde's best
/// score never fall, while the game is paused or unfocused its clock, its zombies and the weapon
/// in hand stand still, the weapon in hand is never stuck reloading, and a level stopped at time
/// scale 0 always has a panel on top, and while play runs its clock ticks.
class FlowChecks {
public:
    /// How long a panel may stay on top with no button to press: longer than any opening or
    /// closing animation of the level's panels takes.
    static constexpr double kLongestAnimation = 3.0;
    /// How long past its reload the weapon in hand may take to answer the player.
    static constexpr double kWeaponAnswer = 3.0;
    /// How long play may run with nothing on screen changing: its clock ticks every second.
    static constexpr double kSignOfLife = 10.0;

    explicit FlowChecks(engine::Engine& engine);

    /// Looks at the frame that has just run, `seconds` long on the real clock; the breach it
    /// finds, if any.
    std::optional<std::string> afterFrame(double seconds);
    /// Takes note of how the next frame starts: commands between frames (a focus regained, a
    /// resume) change what the frame may do.
    void frameStarts();
    /// Where the level stands, for counting what the events met: "play", or the panel on top
    /// and the part of its animation it is in ("PausePannel opening").
    std::string phase() const;
    /// The scene's panel that lies on top, if any.
    engine::GameObject* topPanel() const;
    /// Whether any button of the panel can take a finger's tap.
    bool offersAButton(const engine::GameObject& panel) const;

private:
    void startAttempt(const UIManager& controller);
    std::optional<std::string> results(const UIManager& controller);
    std::optional<std::string> progress();
    std::optional<std::string> hold();
    bool holding() const;
    float levelClock() const;
    std::optional<std::string> panels(double seconds);
    std::optional<std::string> weapon();
    std::optional<std::string> stopped(double seconds);
    std::optional<std::string> lively(double seconds);
    void rememberZombies();
    /// The rounds in the weapon in hand, -1 when there is none.
    int roundsInHand() const;
    int countedKills() const;

    engine::Engine& engine_;
    engine::Ref<UIManager> controller_;
    bool wonShown_ = false, failedShown_ = false;
    int resultsShown_ = 0;
    int coins_ = 0, coinRises_ = 0, bestLevel_ = 0, hordeBest_ = 0;
    bool heldAtStart_ = false;
    std::string why_;
    float timeLeft_ = 0;
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vec3>> zombies_;
    double blockedFor_ = 0;
    int rounds_ = -1;
    int kills_ = 0; // counted when the last frame ended
    double reloadingFor_ = 0;
    double stoppedFor_ = 0;
    int secondsPlayed_ = -1; // the level clock's count when it last moved
    double stillFor_ = 0;
    engine::Ref<engine::GameObject> top_;
    double topSince_ = 0;
};

} // namespace flow_explorer
