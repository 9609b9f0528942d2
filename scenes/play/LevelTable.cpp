/*
 * Holds the fixed plan of each level and hands it out as one shared, read-only table. The first
 * call to levelTable runs makeTable, which lists the places in playing order and then gives each a
 * horde worked out from its position, and checkedTable refuses a list of the wrong length. Later
 * calls return the same table, so references into it stay good. Positions are x and z on a square
 * centred on the origin, with the player starting near the -z edge. A level's number is its place
 * in the list plus one, so moving an entry changes its horde too.
 */
#include "scenes/play/LevelTable.h"

#include "game/core/GameData.h"
#include "scenes/content/Palette.h"

#include <stdexcept>
#include <string>

namespace scenes::levels {

namespace {

using engine::Color;
using engine::Vec2;
namespace pal = content::palette;
using G = engine::GroundPattern;

constexpr Color rgb(int hex) {
    return Color::rgb(hex);
}

// Moods: the sky, the light and the air of a place at its hour. In order: ambient sky and
// ground, fog colour, start and end, sun colour, strength, elevation and azimuth, the sky, the
// tint and pattern of the ground, the cloud cover, and whether it is night.
const Mood kStreetDusk{
    rgb(0x6b5a8e), rgb(0x3a3026), rgb(0x7a4c62), 18,    80,   pal::kSunLight, 1.0f, 12, 40,
    rgb(0x3a2a4e), pal::kGrass,   G::Grass,      0.35f, false};
// The clearest air of the ten: fog starts at 22 and closes at 95, beyond the corner-to-corner
// distance of the farm's 56-wide square.
const Mood kFarmSunset{
    rgb(0x8a6a6e), rgb(0x4a3a22), rgb(0xb07050),  22,      95,    rgb(0xffb070), 1.15f, 8,
    -60,           rgb(0x6a3a3a), pal::kGrassDry, G::Dirt, 0.45f, false};
// The thickest fog of the ten, from 4 to 38. The far wall is 36 from the player's start, so it is
// almost lost in it. The light is as weak as the gas station's, yet this does not count as night.
const Mood kGraveyardFog{
    rgb(0x4a5670), rgb(0x23242c), rgb(0x59607a),   4,        38,   rgb(0xa8b8e0), 0.45f, 35,
    150,           rgb(0x1c2030), pal::kGrassDark, G::Grass, 0.7f, false};
const Mood kYardRust{
    rgb(0x7a6058), rgb(0x3a2a20), rgb(0x8a5a3a), 16,        75,   rgb(0xff9a50), 1.05f, 10,
    100,           rgb(0x4a2a22), pal::kDirt,    G::Gravel, 0.4f, false};
// One of the two moods flagged as night, with the old village. Both pair the flag with a weak
// light set high, 40 here and 45 there, where the dusk moods keep theirs low.
const Mood kGasNight{
    rgb(0x3a4670), rgb(0x1c1c26), rgb(0x2c3452), 12,         60,   rgb(0x8090c0), 0.45f, 40,
    200,           rgb(0x141a32), rgb(0x6a6870), G::Asphalt, 0.3f, true};
const Mood kPineDusk{
    rgb(0x4e6a5a), rgb(0x22281c), rgb(0x4e6050),   10,      60,   rgb(0xe0c090), 0.8f, 15,
    -30,           rgb(0x26302a), pal::kGrassDark, G::Dirt, 0.5f, false};
const Mood kSuburbDusk{
    rgb(0x705a90), rgb(0x3a3030), rgb(0x6a4a70), 20,    90,   rgb(0xffc8a0), 0.95f, 14, 70,
    rgb(0x33284a), pal::kGrass,   G::Grass,      0.35f, false};
// The lowest and strongest light of the ten: elevation 5 at strength 1.2.
const Mood kHighwayBlood{
    rgb(0x905050), rgb(0x3a2020), rgb(0xa04840), 18,    85,   rgb(0xff7050), 1.2f, 5, 0,
    rgb(0x601c1c), rgb(0x6a5c58), G::Asphalt,    0.55f, false};
const Mood kVillageNight{
    rgb(0x3e3460), rgb(0x1c1826), rgb(0x302a4a),   10,        60,   rgb(0xb0a8e0), 0.5f, 45,
    -120,          rgb(0x160f26), pal::kGrassDark, G::Gravel, 0.3f, true};
const Mood kLastStandEmbers{
    rgb(0x5a3a40), rgb(0x2a1a14), rgb(0x6a3420), 12,      70,   rgb(0xff8040), 0.7f, 6,
    160,           rgb(0x2a1210), pal::kDirt,    G::Dirt, 0.6f, false};

/// Each level's zombies are tougher, notice the player from further off and run faster.
Horde hordeFor(int level) {
    // Steps from level 1, so the first level gets the base values unchanged.
    float i = static_cast<float>(level - 1);
    // Level 1 has 8 zombies and level 10 has 26. Over the same span the second value rises from
    // 100 to 208 and the third from 8 to 13.4, while 1.6 stays the same on each level. Runners and
    // brutes are left out here, and makeTable sets them afterwards.
    return {8 + 2 * (level - 1), 100 + 12 * i,    8 + 0.6f * i, 1.6f,
            0.8f + 0.05f * i,    2.3f + 0.08f * i};
}

// The player starts this far in from the near (-z) edge, facing into the level: open ground
// behind, so a player backing away from the first zombies is not pinned against the wall.
constexpr float kSpawnInset = 12;
// Every patrol passes this far ahead of the spawn, well within any level's notice range: a
// player who waits there is found.
constexpr Vec2 kSpawnApproach{-1, 6};

// These are shares of the horde's count, not additions to it, so their sum must stay within that
// count. Level 5 uses it up: 2 runners and 14 brutes make all 16, leaving no walkers. Level 10 has
// 26, of which 10 and 9 leave 7 walkers.
struct KindCount {
    int runners = 0;
    int brutes = 0;
};
// Each level's runners and brutes, in level order: the harder levels (the fifth and the last)
// hold many brutes, which take several hits and land heavy blows.
constexpr KindCount kKinds[] = {{0, 0}, {0, 0}, {1, 0}, {0, 1}, {2, 14},
                                {0, 0}, {1, 1}, {2, 0}, {1, 0}, {10, 9}};

/// One level's place: its square and boundary, its mood, the patrol and the props. The horde
/// follows from the level's number.
LevelPlan level(std::string name, const Mood& mood, float halfSize, Prop boundary,
                std::vector<Vec2> waypoints, std::vector<PropRow> props, float spawnX = 0) {
    // Measured from the near edge, so the start moves with the size of the square: a half size of
    // 26 puts it at z -14, and 30 at z -18.
    const Vec2 spawn{spawnX, kSpawnInset - halfSize};
    // Added after the level's own waypoints, which keep their order. On Main Street the start (0,
    // -14) gives a last waypoint at (-1, -8). Moving a spawn therefore moves this point too, and
    // props near it need another look.
    waypoints.push_back(spawn + kSpawnApproach);
    // The horde stays empty here because this function does not know the level's number; makeTable
    // fills it in once the list is complete.
    return LevelPlan{std::move(name),  mood, halfSize, boundary, spawn, 0, std::move(waypoints),
                     std::move(props), {}};
}

std::vector<LevelPlan> makeTable() {
    using P = Prop;
    // Each prop row gives a kind, a first position and a turn, then for a repeated prop how many
    // and the step from one to the next. The entries must stand in playing order, since advice,
    // hordes and kinds are all matched to them by position.
    std::vector<LevelPlan> t;
    // The road's 13 pieces, 4 apart, run from z -24 to 24, nearly wall to wall. The lamps
    // alternate across it: the left side has them at -6, 6 and 18, the right at -12, 0, 12 and 24.
    t.push_back(level("Main Street", kStreetDusk, 26, P::Wall,
                      {{0, -6}, {-2.5f, 6}, {0, 18}, {2.5f, 10}, {0, 2}},
                      {{P::Road, {0, -24}, 0, 13, {0, 4}},
                       {P::House0, {-11, -16}, 90},
                       {P::House1, {-11, -3}, 90},
                       {P::House2, {-11, 10}, 90},
                       {P::House0, {-11, 22}, 90},
                       {P::House2, {11, -16}, -90},
                       {P::House0, {11, -3}, -90},
                       {P::House1, {11, 10}, -90},
                       {P::House2, {11, 22}, -90},
                       {P::StreetLamp, {-4, -6}, 90, 3, {0, 12}},
                       {P::StreetLamp, {4, -12}, -90, 4, {0, 12}},
                       {P::CarWreck, {2.5f, 6}, 20},
                       {P::CarWreck, {-2, 16}, 160},
                       {P::Crate, {6.5f, -8}, 0, 2, {1.05f, 0}},
                       {P::Crate, {7, -8}, 0, 1, {}, 1},
                       {P::BreakableCrate, {-6, -2}, 0, 2, {0, 1.2f}},
                       {P::ExplosiveBarrel, {-5.5f, 10}},
                       {P::ExplosiveBarrel, {5.5f, 2}},
                       {P::Barrel, {6, 13}, 0, 3, {0.7f, 0}}}));
    // The fence here is both the boundary and a prop: four pieces 2 apart make a short barrier
    // from x -5 to 1 at z 6. The first weapon cache of the game lies close to the start, which is
    // at (0, -16).
    t.push_back(level("Farm", kFarmSunset, 28, P::Fence,
                      {{-6, 4}, {6, 10}, {12, 0}, {0, 16}, {-14, 2}},
                      {{P::House1, {-12, 14}, 180},
                       {P::House2, {13, 18}, 200},
                       {P::HayBale, {6, -6}, 0, 3, {2.5f, 0}},
                       {P::HayBale, {-8, -2}, 90, 2, {0, 3}},
                       {P::Fence, {-5, 6}, 0, 4, {2, 0}},
                       {P::AppleTree, {-18, -6}},
                       {P::AppleTree, {17, -3}},
                       {P::AppleTree, {-2, 22}},
                       {P::LeafyTree, {20, -16}},
                       {P::LeafyTree, {-21, 19}},
                       {P::Crate, {-16, 8}, 0, 2, {1.05f, 0}},
                       {P::BreakableCrate, {4, 8}, 0, 2, {1.2f, 0}},
                       {P::ExplosiveBarrel, {10, 4}},
                       {P::Barrel, {-6, 18}, 0, 2, {0.7f, 0}},
                       {P::WeaponCache, {4, -14}}}));
    // Four rows of seven gravestones cover x -12 to 12 at z -6, 0, 6 and 12. The waypoints listed
    // here have z 2, 3 or 9, which keeps them in the lanes between rows; moving a row means moving
    // them as well. The two lamps stand on either side of the start, just behind it.
    t.push_back(level("Graveyard", kGraveyardFog, 24, P::Wall,
                      {{-12, 2}, {12, 2}, {10, 9}, {-10, 9}, {0, 3}},
                      {{P::Gravestone, {-12, -6}, 180, 7, {4, 0}},
                       {P::Gravestone, {-12, 0}, 180, 7, {4, 0}},
                       {P::Gravestone, {-12, 6}, 180, 7, {4, 0}},
                       {P::Gravestone, {-12, 12}, 180, 7, {4, 0}},
                       {P::PineTree, {-20, 18}, 0, 6, {8, 0}},
                       {P::PineTree, {-20, -10}, 0, 4, {0, 8}},
                       {P::PineTree, {20, -10}, 0, 4, {0, 8}},
                       {P::StreetLamp, {-3, -14}, 0},
                       {P::StreetLamp, {3, -14}, 0},
                       {P::House2, {0, 19}, 180},
                       {P::ExplosiveBarrel, {14, -16}},
                       {P::BreakableCrate, {-15, -16}, 0, 2, {1.2f, 0}}}));
    // A crate row ending in 1 shares its line with the row before it, shifted by about half a
    // crate. The first pair has crates at x -14, -12.95 and -11.9, then at -13.5 and -12.45, near
    // the joints. Move such rows together.
    t.push_back(level("Warehouse Yard", kYardRust, 26, P::Wall,
                      {{-8, -2}, {6, -2}, {6, 12}, {-8, 16}, {0, 8}, {16, 8}},
                      {{P::Crate, {-14, -6}, 0, 3, {1.05f, 0}},
                       {P::Crate, {-13.5f, -6}, 0, 2, {1.05f, 0}, 1},
                       {P::Crate, {10, 4}, 0, 4, {0, 1.05f}},
                       {P::Crate, {10, 4.5f}, 0, 2, {0, 1.05f}, 1},
                       {P::Crate, {-6, 12}, 0, 3, {1.05f, 0}},
                       {P::BreakableCrate, {4, -8}, 0, 3, {1.2f, 0}},
                       {P::BreakableCrate, {-10, 4}, 0, 2, {0, 1.2f}},
                       {P::Barrel, {14, -14}, 0, 4, {0.7f, 0}},
                       {P::Barrel, {-16, 16}, 0, 3, {0, 0.7f}},
                       {P::ExplosiveBarrel, {0, 0}},
                       {P::ExplosiveBarrel, {-4, 8}},
                       {P::ExplosiveBarrel, {8, 14}},
                       {P::ExplosiveBarrel, {12, -4}},
                       {P::CarWreck, {-12, -16}, 80},
                       {P::House1, {16, 19}, 225},
                       {P::RingLift, {20, -20}},
                       {P::WeaponCache, {-4, -14}}}));
    // The road runs along the left side at x -16 with two of the wrecks on it, leaving the middle
    // to two rows of three pumps at z 2 and 6.
    t.push_back(level("Gas Station", kGasNight, 26, P::Wall,
                      {{0, 0}, {-10, 2}, {-10, 14}, {10, 8}, {0, 20}},
                      {{P::Road, {-16, -24}, 0, 13, {0, 4}},
                       {P::GasPump, {-3, 2}, 0, 3, {3, 0}},
                       {P::GasPump, {-3, 6}, 0, 3, {3, 0}},
                       {P::House0, {4, 17}, 180},
                       {P::StreetLamp, {-10, -10}, 90, 3, {0, 10}},
                       {P::StreetLamp, {10, -2}, -90, 2, {0, 12}},
                       {P::CarWreck, {-16, 6}, 5},
                       {P::CarWreck, {-16, -8}, 190},
                       {P::CarWreck, {8, -10}, 60},
                       {P::ExplosiveBarrel, {6, 4}},
                       {P::ExplosiveBarrel, {-6, 10}},
                       {P::ExplosiveBarrel, {12, 14}},
                       {P::Barrel, {14, 10}, 0, 3, {0.7f, 0}},
                       {P::BreakableCrate, {0, 12}, 0, 2, {1.2f, 0}}}));
    // The pine rows are staggered: x -20 to 20 in one, -15 to 15 in the next, both in steps of 10.
    // The waypoints listed here have z -8, 0, 8 and 16, between the rows at -12, -4, 4, 12 and 21,
    // so the patrol weaves through the trees without a stop on a trunk.
    t.push_back(level("Pine Woods", kPineDusk, 28, P::Fence,
                      {{-5, -8}, {5, 0}, {-5, 8}, {5, 16}, {-15, 16}, {15, 8}},
                      {{P::PineTree, {-20, -12}, 0, 5, {10, 0}},
                       {P::PineTree, {-15, -4}, 0, 4, {10, 0}},
                       {P::PineTree, {-20, 4}, 0, 5, {10, 0}},
                       {P::PineTree, {-15, 12}, 0, 4, {10, 0}},
                       {P::PineTree, {-20, 21}, 0, 5, {10, 0}},
                       {P::House0, {15, -18}, -90},
                       {P::HayBale, {-4, 17}, 30},
                       {P::Crate, {12, -12}, 0, 2, {1.05f, 0}},
                       {P::ExplosiveBarrel, {0, 8}},
                       {P::BreakableCrate, {-10, -18}, 0, 2, {1.2f, 0}},
                       {P::AmmoCache, {-12, -6}}}));
    // This road runs across the level, so its pieces are turned by 90 and step along x. The
    // closing 8 shifts the start sideways: the approach point becomes (7, -12), in the gap between
    // the houses at x -6 and 21. With the default 0 it would be (-1, -12), only 5 from the centre
    // of the nearer house.
    t.push_back(level("Suburb", kSuburbDusk, 30, P::Wall,
                      {{-16, 0}, {0, 2}, {16, 0}, {8, -6}, {-8, 18}, {14, 19}},
                      {{P::Road, {-28, 0}, 90, 15, {4, 0}},
                       {P::House0, {-20, 10}, 180},
                       {P::House1, {-6, 10}, 180},
                       {P::House2, {8, 10}, 180},
                       {P::House0, {22, 10}, 180},
                       {P::House2, {-20, -12}, 0},
                       {P::House0, {-6, -12}, 0},
                       {P::House1, {21, -12}, 0},
                       {P::Fence, {-25, 5}, 0, 4, {2, 0}},
                       {P::Fence, {3, 5}, 0, 4, {2, 0}},
                       {P::StreetLamp, {-14, 4}, 180, 3, {14, 0}},
                       {P::CarWreck, {4, -1}, 95},
                       {P::ExplosiveBarrel, {-10, -4}},
                       {P::ExplosiveBarrel, {14, 4}},
                       {P::BreakableCrate, {-2, -6}, 0, 2, {1.2f, 0}},
                       {P::LeafyTree, {-26, -24}},
                       {P::RingLift, {24, -24}},
                       {P::AppleTree, {26, 24}},
                       {P::AmmoCache, {-14, -8}},
                       {P::AmmoCache, {14, 12}}},
                      8));
    // Two roads side by side, at x -3 and 3, each with 14 pieces from z -26 to 26. The wrecks have
    // uneven angles and break up the long view down them. A weapon cache and an ammo cache lie on
    // opposite sides of the start at (0, -16).
    t.push_back(level("Highway Crash", kHighwayBlood, 28, P::Wall,
                      {{0, -2}, {-6, 4}, {6, 8}, {0, 18}, {-12, 12}, {12, 2}},
                      {{P::Road, {-3, -26}, 0, 14, {0, 4}},
                       {P::Road, {3, -26}, 0, 14, {0, 4}},
                       {P::CarWreck, {-4, -10}, 10},
                       {P::CarWreck, {3, -2}, 200},
                       {P::CarWreck, {-2, 6}, 70},
                       {P::CarWreck, {4, 14}, 340},
                       {P::CarWreck, {-5, 21}, 120},
                       {P::CarWreck, {10, -14}, 40},
                       {P::CarWreck, {-12, 2}, 100},
                       {P::Barrel, {8, 6}, 0, 4, {0.7f, 0.3f}},
                       {P::ExplosiveBarrel, {0, 10}},
                       {P::ExplosiveBarrel, {-8, -4}},
                       {P::ExplosiveBarrel, {7, -8}},
                       {P::ExplosiveBarrel, {10, 18}},
                       {P::BreakableCrate, {-10, 14}, 0, 3, {0, 1.2f}},
                       {P::StreetLamp, {-8, -18}, 90, 4, {0, 12}},
                       {P::WeaponCache, {8, -18}},
                       {P::AmmoCache, {-8, -12}},
                       {P::AmmoCache, {8, 12}}}));
    // The houses stand around the edge at mixed angles, with the patrol in the open middle. The
    // gravestones form a small plot, two rows of four from x 10 to 16, to the right of the start
    // at (0, -18).
    t.push_back(level("Old Village", kVillageNight, 30, P::Wall,
                      {{0, -4}, {-10, 2}, {8, 0}, {0, 12}, {14, 10}, {-12, -6}},
                      {{P::House2, {-16, 15}, 135},
                       {P::House0, {-3, 22}, 180},
                       {P::House1, {12, 19}, 200},
                       {P::House2, {21, -2}, 270},
                       {P::House0, {-21, -4}, 90},
                       {P::Gravestone, {10, -17}, 180, 4, {2, 0}},
                       {P::Gravestone, {10, -14}, 180, 4, {2, 0}},
                       {P::LeafyTree, {-10, -17}},
                       {P::LeafyTree, {2, 5}},
                       {P::LeafyTree, {17, 6}},
                       {P::AppleTree, {-7, 7}},
                       {P::StreetLamp, {-6, -6}, 45},
                       {P::StreetLamp, {6, 2}, 225},
                       {P::ExplosiveBarrel, {3, -4}},
                       {P::ExplosiveBarrel, {-12, 10}},
                       {P::BreakableCrate, {8, 8}, 0, 2, {1.2f, 0}},
                       {P::Fence, {12, -26}, 0, 4, {2, 0}},
                       {P::HayBale, {-18, -19}, 0},
                       {P::AmmoCache, {-6, -12}},
                       {P::AmmoCache, {6, 10}}}));
    // Eight crates 1.05 apart form a barricade from x -4 to 3.35 at z -4, between the start and
    // the centre. The listed patrol has eight points, the longest of the ten, and passes on both
    // sides of that line, so zombies come round either end.
    t.push_back(
        level("Last Stand", kLastStandEmbers, 30, P::Wall,
              {{0, 8}, {-12, 4}, {12, 4}, {-8, 14}, {8, 14}, {0, -8}, {-14, -10}, {14, -10}},
              {{P::House0, {-20, 19}, 150},
               {P::House1, {0, 23}, 180},
               {P::House2, {20, 19}, 210},
               {P::House1, {-23, -2}, 90},
               {P::House0, {23, -2}, 270},
               {P::Crate, {-4, -4}, 0, 8, {1.05f, 0}},
               {P::BreakableCrate, {-4, 2}, 0, 4, {1.2f, 0}},
               {P::ExplosiveBarrel, {-10, 8}},
               {P::ExplosiveBarrel, {10, 8}},
               {P::ExplosiveBarrel, {-10, -12}},
               {P::ExplosiveBarrel, {10, -12}},
               {P::ExplosiveBarrel, {0, 15}},
               {P::CarWreck, {-13, -17}, 30},
               {P::CarWreck, {14, -17}, 150},
               {P::StreetLamp, {-6, 10}, 180},
               {P::StreetLamp, {6, 10}, 180},
               {P::StreetLamp, {0, -12}, 0},
               {P::Barrel, {6, -7}, 0, 3, {0.7f, 0}},
               {P::WeaponCache, {-6, -18}},
               {P::AmmoCache, {-16, -14}},
               {P::AmmoCache, {16, 6}}}));
    // Guards the kinds at compile time; the number of plans is known only at run time, where
    // checkedTable compares it.
    static_assert(std::size(kKinds) == GameData::kLevelCount);
    // Runs after the whole list is built, because the index supplies the level number. hordeFor
    // replaces the entire horde, so the runners and brutes have to be set after it or they would
    // be lost.
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i].horde = hordeFor(static_cast<int>(i) + 1);
        t[i].horde.runners = kKinds[i].runners;
        t[i].horde.brutes = kKinds[i].brutes;
    }
    return t;
}

// The progress record, the menus and the level flow all count on this many levels.
std::vector<LevelPlan> checkedTable(std::vector<LevelPlan> table) {
    // A level added or removed without changing the game's count stops here with both numbers in
    // the message, before a caller can see the table.
    if (table.size() != static_cast<std::size_t>(GameData::kLevelCount))
        throw std::logic_error("the level table holds " + std::to_string(table.size()) +
                               " levels, the game counts " + std::to_string(GameData::kLevelCount));
    return table;
}

} // namespace

// The kinds fill the horde in blocks: walkers first, then runners, with brutes at the end. The
// index counts from 0 and must be below count, as a higher one also answers brute. On level 10,
// with 26 zombies, 0 to 6 are walkers, 7 to 16 runners and 17 to 25 brutes.
ZombieKind Horde::kindOf(int index) const {
    if (index >= count - brutes)
        return ZombieKind::Brute;
    // Brutes are already ruled out, so this lower bound alone marks the runners' block.
    if (index >= count - brutes - runners)
        return ZombieKind::Runner;
    return ZombieKind::Walker;
}

const std::vector<LevelPlan>& levelTable() {
    // Built on the first call and kept until the program ends. If the check throws, nothing is
    // stored and the next call builds the table again.
    static const std::vector<LevelPlan> table = checkedTable(makeTable());
    return table;
}

// Kills needed per level, with level 1 at index 0: 8, 10, 12 and so on up to 26. Runners and
// brutes are already within each count, so they are not added again. Each call returns a fresh
// list that the caller owns.
std::vector<int> killTotals() {
    std::vector<int> totals;
    for (const LevelPlan& level : levelTable())
        totals.push_back(level.horde.count);
    return totals;
}

} // namespace scenes::levels
