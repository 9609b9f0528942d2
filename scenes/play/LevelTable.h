#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Light.h"

#include <string>
#include <vector>

/// The ten levels as data: where each stands, what it looks like and who waits in it.
namespace scenes::levels {

enum class Prop {
    Road,
    House0,
    House1,
    House2,
    Wall,
    Fence,
    Crate,
    BreakableCrate,
    Barrel, // loose: a shot pushes it
    ExplosiveBarrel,
    PineTree,
    LeafyTree,
    AppleTree, // a leafy tree with apples that drop when shot
    StreetLamp,
    Gravestone,
    CarWreck,
    GasPump,
    HayBale,
    WeaponCache, // a turning shotgun on display: walking into it takes the gun and its shells
    RingLift,    // a round deck that rides up and down the height of a house, and back
    AmmoCache,   // an ammunition box: walking up to it fills the weapon in hand
};

/// `count` copies of a prop, the first at `at` (x, z), each next one `step` further on.
struct PropRow {
    Prop prop;
    engine::Vec2 at;
    float yaw = 0;
    int count = 1;
    engine::Vec2 step{};
    float height = 0; // raised off the ground (stacked crates)
};

struct Mood {
    engine::Color ambientSky;
    engine::Color ambientGround;
    engine::Color fog;
    float fogStart;
    float fogEnd;
    engine::Color sun;
    float sunIntensity;
    float sunElevation; // degrees above the horizon
    float sunAzimuth;   // compass degrees the light comes from, 0 toward +z
    engine::Color sky;
    engine::Color ground; // tint of the ground tiles
    engine::GroundPattern pattern;
    float clouds; // 0 clear .. 1 overcast
    bool night;   // lamps light their pools, the player carries a headlamp
};

/// Who a zombie is: the common walker, the fast and frail runner, the slow and tough brute.
enum class ZombieKind { Walker, Runner, Brute };

/// One level's zombies; they get harder level by level. The numbers are a walker's; `runners`
/// and `brutes` of the `count` are of those kinds instead.
struct Horde {
    int count;
    float hitPoints;
    float chaseRadius;
    float catchRadius;
    float walkSpeed;
    float runSpeed;
    int runners = 0;
    int brutes = 0;

    /// The kind of zombie `index` (0 .. count - 1): the last ones are brutes, the ones before
    /// them runners, so the kinds spread over the patrol like the rest.
    ZombieKind kindOf(int index) const;
};

struct LevelPlan {
    std::string name;
    Mood mood;
    /// The playable square runs from -halfSize to +halfSize on x and z, closed by `boundary`.
    float halfSize;
    Prop boundary;
    engine::Vec2 spawn;
    float spawnYaw;
    /// Where the zombies patrol, the route passing near the spawn; they start spread around
    /// those out of notice range of the spawn.
    std::vector<engine::Vec2> waypoints;
    std::vector<PropRow> props;
    Horde horde;
};

/// The levels in order: entry n - 1 is level n; exactly GameData::kLevelCount of them.
const std::vector<LevelPlan>& levelTable();
/// The number of zombies to kill in each level, in level order.
std::vector<int> killTotals();

} // namespace scenes::levels
