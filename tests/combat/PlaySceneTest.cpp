/*
 * Plays the game's real level scene from the startup scene onward, after first checking the level
 * table as plain data. A test picks level and weapon through play, usually skips the objective
 * card so that the level runs, and then finds live objects by type to place the player, press
 * buttons or strike zombies. Results are read both from game state and from the texts on screen.
 * Level numbers start at 1 here while table rows and weapon slots start at 0.
 */
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/level/NavMeshBaker.h"
#include "game/level/TimerScript.h"
#include "game/level/UIManager.h"
#include "game/player/AmmoNotice.h"
#include "game/player/AmmoPickup.h"
#include "game/player/BulletTimeMeter.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PickupBeacons.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/player/WeaponPickup.h"
#include "game/props/RingLift.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/EnemyHandler.h"
#include "game/zombie/EnemyScript.h"
#include "scenes/SceneCatalog.h"
#include "scenes/content/WeaponMeshes.h"
#include "scenes/play/LevelTable.h"
#include "scenes/play/ZombieKinds.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace engine;
using scenes::levels::LevelPlan;
using scenes::levels::levelTable;
using scenes::levels::traitsOf;
using scenes::levels::ZombieKind;

// A level is a square around the origin, and the second coordinate of a plan point is the world's
// z. The comparison is strict, so a point on the edge counts as outside.
bool inside(const LevelPlan& level, Vec2 p) {
    return std::abs(p.x) < level.halfSize && std::abs(p.y) < level.halfSize;
}

TEST(LevelTable, TenPlacesWithRisingHordes) {
    const auto& table = levelTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(GameData::kLevelCount));
    // Equal names collapse in a set, so its size matches the table's only if no two levels share
    // one.
    std::set<std::string> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const LevelPlan& level = table[i];
        names.insert(level.name);
        EXPECT_TRUE(inside(level, level.spawn)) << level.name;
        EXPECT_GE(level.waypoints.size(), 3u) << level.name;
        bool passesSpawn = false;
        for (Vec2 w : level.waypoints) {
            EXPECT_TRUE(inside(level, w)) << level.name;
            // One waypoint close enough is sufficient: zombies walking the patrol then come within
            // chasing distance of a player who stays at the spawn.
            passesSpawn |= (w - level.spawn).length() < level.horde.chaseRadius;
        }
        EXPECT_TRUE(passesSpawn) << level.name << ": the patrol never comes near the spawn";
        // The first level has no predecessor, and i - 1 would wrap round in an unsigned index.
        if (i == 0)
            continue;
        // Each comparison is strict, so two neighbouring levels with equal hordes would fail.
        const auto& before = table[i - 1].horde;
        EXPECT_GT(level.horde.count, before.count) << level.name;
        EXPECT_GT(level.horde.hitPoints, before.hitPoints) << level.name;
        EXPECT_GT(level.horde.chaseRadius, before.chaseRadius) << level.name;
        EXPECT_GT(level.horde.runSpeed, before.runSpeed) << level.name;
    }
    EXPECT_EQ(names.size(), table.size());
    // Before any other level is added, the running kill total equals the first level's horde.
    EXPECT_EQ(scenes::levels::killTotals().front(), table.front().horde.count);
}

/// The level scene as the route opens it, for a chosen level.
class PlaySceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The scenes must be registered before one can be loaded by name, and the startup scene
        // has to run first because play relies on the GameManager instance.
        scenes::registerScenes(engine().scenes().registry);
        engine().scenes().loadNow(scenes::kStartupScene);
        frames(1);
    }
    void play(int level, int weapon = 0) {
        // The choices are written before the scene loads, since the level is built from them. A
        // weapon that was not unlocked could not stand for a purchase, so its flag is set as well.
        GameManager::Instance->SelectedLevel = level;
        GameManager::Instance->Gdata->WeaponSelected = weapon;
        engine::at(GameManager::Instance->Gdata->CheckUnlockWeapon,
                   static_cast<std::size_t>(weapon)) = true; // bought in the armoury
        engine().scenes().loadNow("PlayScene");
        // The opening frames let the new scene's components start before a test looks at them.
        frames(2);
    }
};

TEST_F(PlaySceneTest, EachLevelShowsItsOwnPlaceWithItsHordeOnTheMesh) {
    for (int level = 1; level <= GameData::kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelPlan& plan = levelTable()[static_cast<std::size_t>(level - 1)];
        play(level);
        FPSPlayer& player = *world().FindObjectOfType<FPSPlayer>();
        // Exactly one of the places may be active, and it has to be the selected one.
        for (int other = 0; other < GameData::kLevelCount; ++other)
            EXPECT_EQ(player.levels[static_cast<std::size_t>(other)]->activeSelf(),
                      other == level - 1);
        // The plan's flat y coordinate becomes z in the world.
        EXPECT_NEAR(player.transform().position().x, plan.spawn.x, 1e-4);
        EXPECT_NEAR(player.transform().position().z, plan.spawn.y, 1e-4);
        EXPECT_TRUE(world().FindObjectOfType<NavMeshBaker>()->baked);

        auto zombies = world().FindObjectsOfType<EnemyScript>();
        ASSERT_EQ(static_cast<int>(zombies.size()), plan.horde.count);
        EXPECT_EQ(EnemyHandler::instance->totalEnemies, plan.horde.count);
        EXPECT_EQ(EnemyHandler::instance->total->text, "/ " + std::to_string(plan.horde.count));
        bool seven = false;
        std::map<float, int> kinds; // zombies by the blow they land: each kind its own
        // Gathers the different waypoints the zombies are walking to; a horde that moved as one
        // block would yield a single entry.
        std::set<int> headingFor;
        for (EnemyScript* z : zombies) {
            headingFor.insert(z->currentWaypoint);
            GameObject& o = z->gameObject();
            seven |= o.name == EnemyScript::kFixedSpeedName;
            EXPECT_EQ(o.layer(), 13);
            EXPECT_EQ(o.tag, "Enemy");
            EXPECT_TRUE(z->agent->isOnNavMesh()) << o.name;
            EXPECT_EQ(z->FirstEnemyWaypoints.size(), plan.waypoints.size());
            // The blow's damage serves as the key. Zombies of one kind share the same constant, so
            // exact matching of floats works here.
            ++kinds[o.GetComponent<EnemyScript>()->blowDamage];
            // Play starts calm: nobody is chasing the player at the spawn.
            EXPECT_GT(distance(o.transform().position(), player.transform().position()),
                      z->AreaToChase)
                << o.name;
        }
        EXPECT_TRUE(seven);
        EXPECT_GE(headingFor.size(), 3u) << "the horde fans out along the patrol";
        // Indexing the map with a kind that did not occur adds it with a count of 0, so a plan
        // without runners or brutes compares correctly too.
        EXPECT_EQ(kinds[traitsOf(ZombieKind::Runner).blowDamage], plan.horde.runners);
        EXPECT_EQ(kinds[traitsOf(ZombieKind::Brute).blowDamage], plan.horde.brutes);
        // Whoever is neither runner nor brute must land the standard blow.
        EXPECT_EQ(kinds[EnemyScript::kBlowDamage],
                  plan.horde.count - plan.horde.runners - plan.horde.brutes);
    }
}

TEST_F(PlaySceneTest, EverySpawnHasOpenGroundBehindAndAroundIt) {
    // Nothing solid within about 8 m behind or beside the spawn, at knee and chest height: a
    // player backing away from the first zombies has room. Main Street's houses stand a little
    // nearer across the road.
    constexpr float kClearReach = 7.5f;
    // Each cleared bit takes one layer out of the query. The horde is on layer 13, as the level
    // test confirms, and without this a nearby zombie or the player's own body would count as an
    // obstacle.
    constexpr int kSceneryMask = ~((1 << 8) | (1 << 13)); // not the player, not the horde
    // Both sides, straight back and the two diagonals between them. The diagonals are about 1.41
    // long, so they are normalized below to give the reach the same meaning in each direction.
    const Vec3 directions[] = {{-1, 0, 0}, {-1, 0, -1}, {0, 0, -1}, {1, 0, -1}, {1, 0, 0}};
    for (int level = 1; level <= GameData::kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        play(level);
        // Only x and z are taken from the spawn; the rays start at fixed heights in the world.
        const Vec3 spawn = world().FindObjectOfType<FPSPlayer>()->transform().position();
        for (float height : {0.5f, 1.2f})
            for (Vec3 d : directions) {
                Vec3 from{spawn.x, height, spawn.z};
                RaycastHit hit;
                // Triggers are ignored because a player can walk through them.
                bool blocked = Physics::Raycast(from, d.normalized(), hit, kClearReach,
                                                kSceneryMask, QueryTriggerInteraction::Ignore);
                EXPECT_FALSE(blocked) << "toward (" << d.x << ", " << d.z << ") at " << height
                                      << " m: " << (blocked ? hit.gameObject().name : "") << " at "
                                      << hit.distance << " m";
            }
    }
}

TEST_F(PlaySceneTest, BulletTimeSpendsItsMeterOnRealTimeKillsRefillItAndTheClockKeepsPace) {
    play(1);
    // The objective card has to be dismissed before the level's time starts to run.
    UIManager::Instance->Skip();
    frames(2);
    FPSPlayer& player = *world().FindObjectOfType<FPSPlayer>();
    BulletTimeMeter& meter = *player.bulletTimeMeter;
    TimerScript& clock = *world().FindObjectOfType<TimerScript>();
    // The button is held for one frame and released in the next, so that every call counts as a
    // separate press.
    auto press = [&] {
        engine().input().setButton("Bullet Time", true);
        frames(1);
        engine().input().setButton("Bullet Time", false);
        frames(1);
    };
    EXPECT_FLOAT_EQ(meter.charge, BulletTimeMeter::kFullCharge);
    press();
    ASSERT_TRUE(player.bulletTimeActive);
    // Read after bullet time has begun, so the comparison covers the slowed stretch only.
    const float timeLeft = clock.timeLeft;
    advance(4); // under two seconds of game time
    EXPECT_LT(Time::timeScale(), 0.5f);
    // The charge is counted in seconds of real time: four seconds of waiting use up four units
    // although the game runs at less than half speed.
    EXPECT_NEAR(meter.charge, BulletTimeMeter::kFullCharge - 4, 0.1f);
    EXPECT_GE(timeLeft - clock.timeLeft, 3) << "the level clock runs on real time";

    const float before = meter.charge;
    // The death is triggered directly so that the refill can be measured by itself, with no time
    // passing between the two readings.
    world().FindObjectOfType<CharacterDamage>()->EnemyDie(1);
    // The refill is a share of the full meter, independent of how much charge was left.
    EXPECT_NEAR(meter.charge - before, BulletTimeMeter::kKillRefill * BulletTimeMeter::kFullCharge,
                1e-4);
    // The remaining charge is also the number of seconds left, so this wait runs the meter down
    // with a little to spare.
    advance(meter.charge + 0.1);
    EXPECT_FLOAT_EQ(meter.charge, 0);
    EXPECT_FALSE(player.bulletTimeActive) << "an empty meter ends bullet time";
    press();
    EXPECT_FALSE(player.bulletTimeActive) << "and it cannot start again until a kill";
}

TEST_F(PlaySceneTest, ThePlayerCarriesTheFiveWeaponsAndDrawsTheChosenOne) {
    // The last slot is not used and neither is the first, so drawing the default weapon would not
    // pass.
    play(1, 3);
    PlayerWeapons& loadout = *world().FindObjectOfType<PlayerWeapons>();
    ASSERT_EQ(loadout.weaponOrder.size(), static_cast<std::size_t>(content::kWeaponCount));
    for (int i = 0; i < content::kWeaponCount; ++i) {
        GameObject& w = *loadout.weaponOrder[static_cast<std::size_t>(i)];
        // The order of the slots is fixed: slot numbers used elsewhere, by pickups for example,
        // depend on each id sitting at its index.
        EXPECT_EQ(w.GetComponent<WeaponBehavior>()->weaponId, content::kWeaponIds[i]);
        EXPECT_TRUE(w.GetComponent<MeshRenderer>()->overlay);
        // Every weapon exists in the holder, but only the drawn one is active.
        EXPECT_EQ(w.activeSelf(), i == 3);
    }
    EXPECT_EQ(loadout.currentWeapon, 3);
    EXPECT_EQ(loadout.ammoText->text, "10 / 50");
}

TEST_F(PlaySceneTest, WalkingIntoTheFarmsWeaponCacheHandsOverShells) {
    play(2);
    UIManager::Instance->Skip(); // the objective card holds the level until play starts
    PlayerWeapons& loadout = *world().FindObjectOfType<PlayerWeapons>();
    // The level is started with the weapon in slot 0, so the shells have to reach the shotgun by
    // its slot and not whichever weapon is in hand.
    WeaponBehavior& shotgun = *loadout.weaponAt(3);
    int shells = shotgun.ammo;
    ASSERT_NE(world().FindObjectOfType<WeaponPickup>(), nullptr);
    // Places the player at the cache; the following frames let physics notice the contact.
    world().FindObjectOfType<FPSPlayer>()->transform().setPosition({4, 0, -13});
    frames(3);
    EXPECT_EQ(shotgun.ammo, shells + 16);
    // The cache is used up by one visit.
    EXPECT_EQ(world().FindObjectOfType<WeaponPickup>(), nullptr);
}

TEST_F(PlaySceneTest, AFallenZombieLeavesAMagazineForTheWeaponInHandTakenWithinReach) {
    play(1, 4);
    UIManager::Instance->Skip();
    frames(1);
    PlayerWeapons& loadout = *world().FindObjectOfType<PlayerWeapons>();
    ASSERT_EQ(loadout.currentWeapon, 4);
    WeaponBehavior& mp5 = *loadout.current();
    // The reserve is remembered before the kill, so that whatever the magazine adds can be
    // measured at the end.
    const int reserve = mp5.ammo;
    CharacterDamage& zombie = *world().FindObjectOfType<CharacterDamage>();
    // The spot is saved now because the zombie may be gone once the frames after the blow have
    // run.
    const Vec3 fell = zombie.transform().position();
    zombie.ApplyDamage(10000, Vec3::forward(), fell, nullptr, true, false, nullptr, 0);
    frames(2);
    AmmoPickup* rounds = world().FindObjectOfType<AmmoPickup>();
    ASSERT_NE(rounds, nullptr);
    // The magazine records the slot that was in hand when the zombie fell.
    EXPECT_EQ(rounds->weaponSlot, 4);
    EXPECT_LT(distance(rounds->transform().position(), fell), 0.01f);

    // Switching weapons does not change whose rounds they are; a few metres off they stay.
    engine().input().setButton("Select Weapon 1", true);
    // The switch to slot 0 completes while the button is held, leaving the magazine's slot and the
    // drawn weapon different from each other.
    frames(2);
    engine().input().setButton("Select Weapon 1", false);
    FPSPlayer& player = *world().FindObjectOfType<FPSPlayer>();
    // Toward the spawn: open road, where no prop pushes the player about.
    player.transform().setPosition(fell + Vec3{0, 0, -(rounds->pickupRadius + 0.5f)});
    // Half a metre beyond the pickup radius nothing may be collected, so the very same object must
    // still be found.
    frames(2);
    EXPECT_EQ(world().FindObjectOfType<AmmoPickup>(), rounds);
    // Now half a metre inside the radius: the pair of positions tests the limit from both sides.
    player.transform().setPosition(fell + Vec3{0, 0, -(rounds->pickupRadius - 0.5f)});
    frames(2);
    EXPECT_EQ(world().FindObjectOfType<AmmoPickup>(), nullptr);
    // One clip goes to the weapon from slot 4 although slot 0 is in hand, and taking it does not
    // switch weapons.
    EXPECT_EQ(mp5.ammo, reserve + mp5.bulletsPerClip);
    EXPECT_EQ(loadout.currentWeapon, 0);
}

TEST_F(PlaySceneTest, AMagazineIsMarkedFromAcrossTheStreetAndItsPickupIsTold) {
    play(1);
    UIManager::Instance->Skip();
    frames(1);
    CharacterDamage& zombie = *world().FindObjectOfType<CharacterDamage>();
    // Kept as the reference point for placing the player, for the distance shown and for the
    // pickup itself.
    const Vec3 fell = zombie.transform().position();
    zombie.ApplyDamage(10000, Vec3::forward(), fell, nullptr, true, false, nullptr, 0);
    frames(2);
    ASSERT_NE(world().FindObjectOfType<AmmoPickup>(), nullptr);
    // 40 m off, looking at it: its mark reads the distance; turned away, it goes.
    FPSPlayer& player = *world().FindObjectOfType<FPSPlayer>();
    player.transform().setPosition(fell + Vec3{0, 0, 40});
    CameraControl& look = *player.gameObject().GetComponentInChildren<CameraControl>();
    // The player stands 40 m along +z from the magazine, so looking along -z faces it.
    look.lookAlong({0, 0, -1});
    frames(2);
    PickupBeacons& beacons = *world().FindObjectOfType<PickupBeacons>();
    ASSERT_EQ(beacons.shownCount, 1);
    EXPECT_TRUE(beacons.marks[0]->activeInHierarchy());
    // The mark's distance is measured from the camera, not from the player's feet, and is rounded
    // to whole metres for the text.
    const float away = distance(beacons.view->transform().position(), fell);
    EXPECT_EQ(beacons.distances[0]->text, std::to_string(int(std::lround(away))) + " m");
    // With the magazine behind the camera, the mark is hidden as well as left out of the count.
    look.lookAlong({0, 0, 1});
    frames(2);
    EXPECT_EQ(beacons.shownCount, 0);
    EXPECT_FALSE(beacons.marks[0]->activeInHierarchy());

    // Taken: the line under the ammunition says what it gave, for a moment.
    PlayerWeapons& loadout = *world().FindObjectOfType<PlayerWeapons>();
    // Read before the pickup, since the notice should name one clip of the weapon in hand.
    const int clip = loadout.current()->bulletsPerClip;
    AmmoNotice& notice = *world().FindObjectOfType<AmmoNotice>();
    // The line starts hidden, so finding it active later can only be due to the pickup.
    EXPECT_FALSE(notice.line->gameObject().activeSelf());
    player.transform().setPosition(fell);
    frames(2);
    EXPECT_TRUE(notice.line->gameObject().activeInHierarchy());
    EXPECT_EQ(notice.line->text, "+" + std::to_string(clip) + " ROUNDS");
    // A little longer than the display time, after which the line hides itself again.
    advance(notice.shownFor + 0.2);
    EXPECT_FALSE(notice.line->gameObject().activeSelf());
}

TEST_F(PlaySceneTest, TheAmmunitionTurnsAmberAndSaysLowOnTheLastMagazine) {
    play(1);
    UIManager::Instance->Skip();
    PlayerWeapons& loadout = *world().FindObjectOfType<PlayerWeapons>();
    WeaponBehavior& rifle = *loadout.current();
    // The limit is one full clip in reserve. With a clip of 30, for instance, 31 rounds would
    // still be plenty, while 30 and 0 are both low.
    const struct {
        int reserve;
        bool low;
    } cases[] = {{rifle.bulletsPerClip + 1, false}, {rifle.bulletsPerClip, true}, {0, true}};
    for (const auto& c : cases) {
        // The reserve is set directly, and one frame is enough for the text to follow.
        rifle.ammo = c.reserve;
        frames(1);
        const std::string& text = loadout.ammoText->text;
        EXPECT_EQ(text.ends_with(" LOW"), c.low) << text;
        // The text is plain white exactly while the reserve is above one clip.
        EXPECT_EQ(loadout.ammoText->color == Color::rgb(0xffffff), !c.low) << text;
    }
}

TEST_F(PlaySceneTest, TheLargerLevelsHoldAmmunitionBoxesThatFillTheWeaponInHand) {
    std::vector<int> withBoxes;
    for (int level = 1; level <= GameData::kLevelCount; ++level) {
        play(level);
        // No zombie has been killed at this point, so a pickup found here was placed by the level
        // and not dropped.
        if (world().FindObjectOfType<AmmoPickup>())
            withBoxes.push_back(level);
    }
    EXPECT_EQ(withBoxes, (std::vector<int>{6, 7, 8, 9, 10}));
    // The loop leaves the last level loaded, and the rest of the test plays there.
    UIManager::Instance->Skip();
    frames(1);
    AmmoPickup& box = *world().FindObjectOfType<AmmoPickup>();
    // A slot of -1 ties the box to no particular weapon; it fills the one being held when it is
    // taken.
    EXPECT_EQ(box.weaponSlot, -1);
    const int magazines = box.magazines; // the box is gone once taken
    // Counted beforehand, because a level can hold several boxes and only the one touched may
    // disappear.
    const std::size_t boxes = world().FindObjectsOfType<AmmoPickup>().size();
    WeaponBehavior& rifle = *world().FindObjectOfType<PlayerWeapons>()->current();
    const int reserve = rifle.ammo;
    world().FindObjectOfType<FPSPlayer>()->transform().setPosition(box.transform().position());
    frames(2);
    // Each magazine in the box is worth one clip of the held weapon, added to the reserve.
    EXPECT_EQ(rifle.ammo, reserve + magazines * rifle.bulletsPerClip);
    EXPECT_EQ(world().FindObjectsOfType<AmmoPickup>().size(), boxes - 1);
}

TEST_F(PlaySceneTest, TheKillCounterReadsCountThenTotal) {
    play(2);
    CharacterDamage& z = *world().FindObjectOfType<CharacterDamage>();
    // The counter is two texts side by side: the kills so far, then the slash and the total.
    // Joined they read "0/ 10".
    EXPECT_EQ(z.enemyCount->text + EnemyHandler::instance->total->text, "0/ 10");
    // Calling the death directly must update the text at once, as no frame runs before it is read.
    z.EnemyDie(1);
    EXPECT_EQ(z.enemyCount->text + EnemyHandler::instance->total->text, "1/ 10");
}

TEST_F(PlaySceneTest, TheYardsLiftRidesItsFullHeightCarryingThePlayer) {
    play(4);
    UIManager::Instance->Skip();
    RingLift& lift = *world().FindObjectOfType<RingLift>();
    const Vec3 base = lift.transform().position();
    // Finds the deck by casting a ray down from 30 units above the lift's starting point. The ray
    // is 1 unit off centre in x and z, so it comes down beside the player, who stands in the
    // middle.
    auto deckHeight = [&] {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(base + Vec3{1, 30, 1}, Vec3{0, -1, 0}, hit, 40));
        return hit.point.y;
    };
    FPSPlayer& player = *world().FindObjectOfType<FPSPlayer>();
    // Sets the player down just above the deck, to settle on it and be carried from there.
    player.transform().setPosition({base.x, deckHeight() + 0.1f, base.z});
    float lowest = deckHeight(), highest = lowest, furthest = 0;
    // Fifty steps of 0.2 seconds make 10 seconds. A lift that needs 4.75 seconds each way finishes
    // up and down in 9.5, so both ends are passed wherever the ride begins.
    for (int step = 0; step < 50; ++step) { // 10 s: more than a whole ride up or down
        advance(0.2);
        float deck = deckHeight();
        lowest = std::min(lowest, deck);
        highest = std::max(highest, deck);
        // Keeps the largest gap in either direction, so sinking through the deck and being left in
        // the air would both show.
        furthest = std::max(furthest, std::abs(player.transform().position().y - deck));
    }
    // Samples 0.2 seconds apart can miss a turning point by up to 0.1 seconds, or 0.2 units at 2
    // units a second. Over both ends that is 0.4, within the tolerance.
    EXPECT_NEAR(highest - lowest, RingLift::kTravel, 0.5f);
    EXPECT_LT(furthest, 0.5f) << "the player stays on the deck";
}

TEST_F(PlaySceneTest, HealthComesBackAfterFiveSecondsWithoutABlowAndNotBefore) {
    play(1);
    UIManager::Instance->Skip();
    frames(1);
    // With the zombies inactive, the test's own calls are the only source of damage.
    for (EnemyScript* z : world().FindObjectsOfType<EnemyScript>())
        z->gameObject().SetActive(false); // a quiet breather
    FPSPlayer& player = *world().FindObjectOfType<FPSPlayer>();
    player.ApplyDamage(30);
    advance(4.9);
    EXPECT_FLOAT_EQ(player.hitPoints, 70);
    // This reaches 5.4 seconds after the blow, so healing has run for about 0.4 seconds and given
    // back at most some 4 points.
    advance(0.5); // 10 hit points a second once the breather is over
    EXPECT_GT(player.hitPoints, 70);
    EXPECT_LT(player.hitPoints, 74);

    // A blow while healing starts the breather again.
    player.ApplyDamage(10);
    // Healing has left an uneven value, so the health just after the second blow is stored and
    // compared instead of a fixed number.
    const float struck = player.hitPoints;
    advance(4.9);
    EXPECT_FLOAT_EQ(player.hitPoints, struck);
    // Nearly 8 seconds of healing at 10 points a second would give almost 80, far more than is
    // missing, so the value must be cut off at 100.
    advance(8);
    // It stops at full health, not a frame's share past it.
    EXPECT_FLOAT_EQ(player.hitPoints, 100);
    const float full = player.hitPoints;
    // Further waiting at full health shows that healing does not start over or overshoot.
    advance(2);
    EXPECT_FLOAT_EQ(player.hitPoints, full);
}

} // namespace
