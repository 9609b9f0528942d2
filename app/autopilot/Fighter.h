#pragma once

#include "app/autopilot/Legs.h"
#include "app/autopilot/Trigger.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

#include <optional>
#include <random>

namespace engine {
class Engine;
}
class CameraControl;
class EnemyScript;
class FPSPlayer;
class WeaponBehavior;

namespace app::autopilot {

class Hands;

/// The autopilot in a fight, one frame at a time and through the controls only: it picks the
/// nearest zombie it can see, turns toward it with the look axes, fires when the sights are on
/// it and the weapon's spread still lands, reloads an empty magazine, and steps back out of
/// reach of zombies that come too close. With none in sight it walks toward the nearest one it
/// knows of. A wall in its way makes it step to one side.
class Fighter {
public:
    Fighter(engine::Engine& engine, Hands& hands, std::mt19937& random)
        : engine_(engine), hands_(hands), legs_(engine, hands, random), trigger_(hands) {}

    void fight();
    /// Lets go of every control (a panel opened, the level ended, the player fell).
    void standDown();

private:
    /// What the player has to work with this frame.
    struct Body {
        const FPSPlayer& player;
        const CameraControl& view;
        const WeaponBehavior* weapon; // none while a weapon is being drawn
        engine::Vec3 eye;
    };
    struct Target {
        EnemyScript* zombie = nullptr;
        engine::Vec3 chest;
        float distance = 0;
        bool visible = false;
    };

    std::optional<Target> pickTarget(engine::Vec3 eye) const;
    void engage(const Body& body, const Target& target);
    void hunt(const Body& body, const Target& target);
    void idle(const Body& body);
    /// Turns the view toward `point`; true when the sights are on it.
    bool aim(const CameraControl& view, engine::Vec3 point, float distance);
    /// Holds the movement keys for `wish` (x right, y ahead), out of reach first.
    void walk(const FPSPlayer& player, engine::Vec2 wish);

    engine::Engine& engine_;
    Hands& hands_;
    Legs legs_;
    Trigger trigger_;
    engine::Ref<EnemyScript> target_;
};

} // namespace app::autopilot
