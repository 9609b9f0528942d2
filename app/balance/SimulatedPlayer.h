#pragma once

#include "app/autopilot/Hands.h"
#include "app/autopilot/Legs.h"
#include "app/autopilot/Trigger.h"
#include "app/balance/AimWander.h"
#include "app/balance/Perception.h"
#include "app/balance/Profile.h"
#include "app/balance/TurnLimit.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>

namespace engine {
class Engine;
class GameObject;
} // namespace engine
class CameraControl;
class EnemyScript;
class FPSPlayer;
class WeaponBehavior;

namespace app::balance {

/// A person of one profile playing a level, one frame at a time and through the controls only
/// (the movement keys, the look axes, Fire, Reload and the weapon keys). It fights only the
/// zombies it has seen on screen for its reaction time; its aim wanders, so shots miss; its
/// turns are limited to its thumb's speed. With nothing in view it turns toward the zombie it
/// hears nearest and walks that way, and picks up ammunition it sees when its profile does.
class SimulatedPlayer {
public:
    SimulatedPlayer(engine::Engine& engine, const Profile& profile, std::uint32_t seed);

    void play();
    /// Lets go of every control.
    void standDown();

private:
    struct Sighting {
        engine::Ref<EnemyScript> zombie;
        double firstSeen = 0, lastSeen = 0;
        engine::Vec3 lastAt;
    };
    struct Body {
        const FPSPlayer& player;
        const CameraControl& view;
        const WeaponBehavior* weapon;
        Perception::View eye;
    };

    static Perception::View viewOf(const CameraControl& view);
    void look(const Body& body, double now);
    /// The zombie to fight: seen for the reaction time and in view now, the current one kept
    /// unless another is clearly nearer.
    const Sighting* pick(const Body& body, double now);
    void engage(const Body& body, const Sighting& target);
    /// Ammunition in view worth the walk, if the profile picks it up.
    std::optional<engine::Vec3> ammoInView(const Body& body) const;
    void fetch(const Body& body, engine::Vec3 ammo);
    void search(const Body& body);
    /// Turns toward `point`; true when the sights are on it.
    bool turnTo(const Body& body, engine::Vec3 point, float tolerance);
    void walkToward(const Body& body, engine::Vec3 point, float stopAt);
    /// Takes up the starting rifle once the weapon in hand has nothing left to fire.
    void switchWhenDry(const Body& body);

    engine::Engine& engine_;
    const Profile& profile_;
    std::mt19937 random_;
    autopilot::Hands hands_;
    autopilot::Legs legs_;
    autopilot::Trigger trigger_;
    AimWander wander_;
    TurnLimit turn_;
    std::map<const engine::GameObject*, Sighting> seen_;
    engine::Ref<EnemyScript> target_;
};

} // namespace app::balance
