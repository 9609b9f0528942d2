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
/// turns are limited to its thumb's speed; a zombie lost from view takes the reaction time again
/// once it is back. With nothing in view it knows only what the game shows and sounds: it turns
/// to the threat arc, walks toward a finder marker, turns toward the side a groan or a footstep
/// seemed to come from, or else looks round and walks the open street. It picks up ammunition
/// it sees when its profile does.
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
    /// A heading to turn to, heard or warned of, taken up once the person has reacted.
    struct Lead {
        float heading = 0;
        double from = 0, until = 0;
    };
    /// Looking round on the spot, or walking the way that looked open.
    struct Roam {
        bool walking = true;
        float heading = 0, turned = 0;
        double until = 0;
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
    void search(const Body& body, double now);
    /// Where a zombie seen a moment ago was last, the nearest such.
    std::optional<engine::Vec3> remembered(const Body& body) const;
    /// The heading the threat arc points to, when it shows.
    std::optional<float> warned(const Body& body) const;
    /// The zombie the nearest finder marker points to, when markers show.
    std::optional<engine::Vec3> marked(const Body& body) const;
    /// The heading of the loudest zombie sound in earshot, as a person hears it.
    std::optional<float> heard(const Body& body);
    void follow(const Body& body, double now);
    void roam(const Body& body, double now);
    /// The heading with the longest open line from the eye, away from `behind` when it can.
    float openHeading(const Body& body, float behind) const;
    /// Turns toward `point`; true when the sights are on it.
    bool turnTo(const Body& body, engine::Vec3 point, float tolerance);
    bool turnToHeading(const Body& body, float heading, float tolerance);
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
    std::optional<Lead> lead_;
    Roam roam_;
    bool roamStarted_ = false;
};

} // namespace app::balance
