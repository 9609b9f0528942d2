#pragma once

#include "engine/math/Vec.h"

#include <random>

namespace engine {
class Engine;
}
class FPSPlayer;

namespace app::autopilot {

class Hands;

/// A player's walking, through the movement keys only: it holds the keys for the way it wants
/// to go, steps out of reach of zombies that come too close when asked to keep its distance,
/// and steps to one side when a wall stops it.
class Legs {
public:
    Legs(engine::Engine& engine, Hands& hands, std::mt19937& random)
        : engine_(engine), hands_(hands), random_(random) {}

    /// Holds the movement keys for `wish` (x right, y ahead); out of reach first when
    /// `keepAway`.
    void walk(const FPSPlayer& player, engine::Vec2 wish, bool keepAway);
    /// Forgets the wall check and the side step (the keys are the hands' to let go).
    void reset();

private:
    /// Where to step to keep out of reach, in the player's frame; zero when no zombie is that
    /// close.
    engine::Vec2 escape(const FPSPlayer& player) const;

    engine::Engine& engine_;
    Hands& hands_;
    std::mt19937& random_;
    // The wall check: where the player stood at the last look, and the side step under way.
    engine::Vec3 checkedAt_;
    double checkTime_ = -1;
    bool stepRight_ = false;
    double sideStepUntil_ = -1;
};

} // namespace app::autopilot
