/*
 * Checks the combat rules on a level without its scene: damage to the player and to zombies, the
 * hit hint, time scaling, kill counting, the reading of controls and the choice of weapons. The
 * fixture supplies a game manager on level 1, an enemy handler and a recorder in place of the
 * level controller, so a test can see what combat reported without any panel. Objects are wired
 * first, then a frame runs, then the test acts and reads the state.
 */
#include "combat/CombatFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/player/EffectLifetime.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

using combat_test::CombatTest;

// Level 1 uses the first entry of the spawn points, the levels and the enemy totals, hence x = 4
// and "/ 3". The fixture creates the level inactive, so it is the player's first frame that shows
// it.
TEST_F(CombatTest, PlayerIsPlacedAtTheSelectedSpawnWithItsLevelShown) {
    FPSPlayer& p = makePlayer();
    frames(1);
    EXPECT_FLOAT_EQ(p.transform().position().x, 4);
    EXPECT_TRUE(p.levels[0]->activeSelf());
    EXPECT_EQ(handler->total->text, "/ 3");
}

// Height plays no part in the bearing. With the view turned by 90 degrees it looks along +x, so a
// blow from +z comes from the left, at -90.
TEST_F(CombatTest, TheHitHintPointsTowardTheBlowAsSeenFromTheView) {
    struct Case {
        float viewYaw; // degrees, 0 along +z
        Vec3 from;     // the player stands at the origin
        float bearing; // degrees clockwise from ahead
    } cases[] = {
        {0, {0, 1, 5}, 0},    {0, {3, 0, 0}, 90},   {0, {-3, 0, 0}, -90},  {0, {0, 0, -4}, 180},
        {90, {0, 0, 5}, -90}, {90, {0, 0, -5}, 90}, {180, {0, 0, 5}, 180}, {0, {2, 0, 2}, 45},
    };
    GameObject& view = world().create("view");
    for (const Case& c : cases) {
        view.transform().setLocalRotation(Quat::euler(0, c.viewYaw, 0));
        float got = FPSPlayer::bearingOf(c.from, view.transform());
        // Behind may come out as 180 or -180.
        float off = std::remainder(got - c.bearing, 360.0f);
        // The remainder folds the difference into -180 to 180, so a result of -180 where 180 is
        // expected differs by -360 and counts as 0.
        EXPECT_NEAR(off, 0, 0.01f)
            << "yaw " << c.viewYaw << " from " << c.from.x << "," << c.from.z << " gave " << got;
    }
}

// The player stands at the origin, so the blow's position is also its direction: (4, 0, 0) is 90
// degrees to the right. The hint stays tied to that place and not to the screen, so turning toward
// it brings the rotation to 0. It fades evenly over about a second: half is left after 0.5 s and
// nothing after 1.05 s.
TEST_F(CombatTest, ABlowWithAnOriginShowsTheHintWhichFadesAndLeavesTheDamageAlone) {
    FPSPlayer& p = makePlayer({0, 0, 0});
    Image* hint = world().create("hint").AddComponent<Image>();
    p.hitDirectionObj = hint;
    frames(1);
    p.ApplyDamage(10, nullptr, false);
    EXPECT_EQ(hint->color.a, 0); // nothing says where it came from
    p.ApplyDamage(10, nullptr, false, Vec3{4, 0, 0});
    EXPECT_FLOAT_EQ(p.hitPoints, 80); // the origin changes nothing of the damage
    EXPECT_FLOAT_EQ(hint->color.a, 1);
    EXPECT_NEAR(hint->rotation, 90, 0.01f);
    p.transform().setLocalRotation(Quat::euler(0, 90, 0)); // the player turns toward it
    advance(0.5);
    EXPECT_NEAR(hint->rotation, 0, 0.01f);
    EXPECT_NEAR(hint->color.a, 0.5f, 0.05f);
    advance(0.55);
    EXPECT_EQ(hint->color.a, 0);
}

// Nine blows of 10 leave 10 hit points and the tenth empties the bar. The failed panel is due two
// seconds after the death, so it must be absent at 1.9 s and shown once by 2.1 s. About a second
// later the game's time stands still.
TEST_F(CombatTest, TenBlowsKillThePlayerAndTheFailedPanelFollows) {
    FPSPlayer& p = makePlayer();
    frames(1);
    EXPECT_FLOAT_EQ(p.HealthBarImage->fillAmount, 1.0f); // a full bar at 100 hit points
    p.ApplyDamage(10);
    EXPECT_FLOAT_EQ(p.HealthBarImage->fillAmount, 0.9f);
    for (int i = 0; i < 8; ++i)
        p.ApplyDamage(10);
    EXPECT_FLOAT_EQ(p.hitPoints, 10);
    p.ApplyDamage(10);
    EXPECT_FLOAT_EQ(p.HealthBarImage->fillAmount, 0.0f);
    EXPECT_LT(p.hitPoints, 1);
    double killedAt = Time::time();
    advance(1.9);
    EXPECT_EQ(recorder->failed, 0);
    advance(0.2);
    EXPECT_EQ(recorder->failed, 1);
    EXPECT_NEAR(recorder->failedAt - killedAt, 2.0, 0.05);
    advance(1.1);
    EXPECT_EQ(Time::timeScale(), 0);
}

// The player's code may ease the time scale only after bullet time. Four seconds are longer than
// the three in which the next test expects that easing to finish, so an unwanted return to 1 would
// show here.
TEST_F(CombatTest, PauseTimeScaleStaysWhileBulletTimeIsOff) {
    makePlayer();
    frames(1);
    Time::setTimeScale(0.0001f);
    advance(4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
}

TEST_F(CombatTest, BulletTimeEasesBackToOneWhenItEnds) {
    FPSPlayer& p = makePlayer();
    frames(1);
    p.bulletTimeActive = true;
    advance(1);
    EXPECT_NEAR(Time::timeScale(), p.bulletTimeSpeed, 1e-4);
    p.bulletTimeActive = false;
    advance(3);
    // The easing has to arrive at one and stop there; if it went on, it would pull the pause set
    // below back up as well.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Time::setTimeScale(0.0001f); // a pause after bullet time is left alone too
    advance(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
}

// The fourth blow takes 30 from the remaining 10 and stops at zero instead of going to -20. The
// bar is not redrawn by the killing blow and keeps the 0.1 of the blow before.
TEST_F(CombatTest, PlayerDamageSpendsHitPointsDownToExactlyZero) {
    CharacterDamage& z = makeZombie();
    frames(1);
    const float hp[] = {70, 40, 10, 0};
    const float bar[] = {0.7f, 0.4f, 0.1f, 0.1f};
    for (int i = 0; i < 4; ++i) {
        z.ApplyplayerDamage(30, {}, {}, nullptr, true, false, nullptr, 0);
        EXPECT_FLOAT_EQ(z.hitPoints, hp[i]);
        EXPECT_NEAR(z.EnemyLifeBar->fillAmount, bar[i], 1e-5);
    }
}

// The scale is the distance divided by 12, held between 1 and 4: 24 m gives 2, 40 m gives about
// 3.33, and from 48 m on it stays at 4.
TEST(EffectScale, FarEffectsAreDrawnLargerToRead) {
    const struct {
        float distance, scale;
    } cases[] = {{0, 1}, {6, 1}, {12, 1}, {24, 2}, {40, 40.0f / 12}, {48, 4}, {200, 4}};
    for (const auto& c : cases)
        EXPECT_NEAR(EffectLifetime::readableScale(c.distance), c.scale, 1e-4) << c.distance;
}

TEST_F(CombatTest, BloodFromAFarShotIsDrawnLargerThanFromANearOne) {
    CharacterDamage& z = makeZombie();
    frames(1);
    GameObject& gun = world().create("gun");
    auto sprayScale = [&](float apart) {
        // The gun stands at the height of the hit point and straight behind it, so the distance
        // between them is exactly the argument.
        gun.transform().setPosition({0, 1.5f, -apart});
        z.ApplyplayerDamage(1, {0, 0, 1}, {0, 1.5f, 0}, &gun, true, false, nullptr, 0);
        GameObject* spray = nullptr;
        // Finds the spray that has not been measured yet. Each one is renamed afterwards, so the
        // second shot does not pick up the first shot's blood if that is still in the world.
        for (const auto& o : world().objects())
            if (o->name.starts_with("blood") && !o->name.ends_with("shown"))
                spray = o.get();
        // An ASSERT would return without a value, which this lambda cannot do, so the null case is
        // carried on as a scale of 0.
        EXPECT_NE(spray, nullptr);
        float scale = spray ? spray->transform().localScale().x : 0;
        if (spray)
            spray->name += " shown";
        return scale;
    };
    EXPECT_FLOAT_EQ(sprayScale(5), 1);
    EXPECT_NEAR(sprayScale(40), EffectLifetime::readableScale(40), 1e-4);
}

// EnemyDie and Die feed different counts, and only the first brings the level's total of 3 nearer.
// If b's Die counted too, the second EnemyDie would already ask for completion; it comes with the
// third. The request goes out as a delayed one, so the completed panel is not shown directly.
TEST_F(CombatTest, TheTwoKillCountersAreSeparate) {
    Text* counter = world().create("count").AddComponent<Text>();
    CharacterDamage& a = makeZombie(counter);
    CharacterDamage& b = makeZombie(counter);
    frames(1);
    a.EnemyDie(1);
    EXPECT_EQ(handler->enemykiled, 1);
    EXPECT_EQ(handler->enemykill, 0);
    EXPECT_EQ(counter->text, "1");
    b.Die();
    EXPECT_EQ(handler->enemykill, 1);
    EXPECT_EQ(handler->enemykiled, 1);
    a.EnemyDie(1);
    EXPECT_EQ(recorder->delayed, 0);
    a.EnemyDie(1);
    EXPECT_EQ(recorder->delayed, 1);
    a.EnemyDie(1);
    EXPECT_EQ(recorder->delayed, 2); // every kill past the total asks again
    EXPECT_EQ(recorder->completed, 0);
}

class InputTest : public CombatTest {
protected:
    InputControl& make() {
        FPSPlayer& p = makePlayer();
        // The input control shares the player's object, where the test for restarting looks up the
        // player.
        return *p.gameObject().AddComponent<InputControl>();
    }
};

// What lies beyond the dead zone is stretched to the full range: (0.625 - 0.25) / 0.75 = 0.5.
// Without the stretch the output would jump to 0.25 at the zone's edge.
TEST_F(InputTest, DeadZoneCutsAndStretches) {
    struct Case {
        float in, out;
    } cases[] = {{0.2f, 0}, {0.625f, 0.5f}, {1, 1}};
    for (auto c : cases)
        EXPECT_NEAR(InputControl::applyDeadzone({c.in, 0}, 0.25f).x, c.out, 1e-5) << c.in;
}

TEST_F(InputTest, LookStickTurnsWithTheSquareOfItsDeflection) {
    InputControl& in = make();
    // The values grow with the smoothed frame time, so frames must have passed before one is
    // divided by the other.
    frames(2);
    float full = in.AccelerateInput(1), half = in.AccelerateInput(0.5f);
    EXPECT_NEAR(half / full, 0.25f, 1e-5);
    EXPECT_NEAR(full, Time::smoothDeltaTime() * 60, 1e-5);
}

// The axis has to go back to 0 before it can count as a new press; while it stays at 1, only the
// hold flag remains set.
TEST_F(InputTest, PadPressIsReportedOnce) {
    InputControl& in = make();
    frames(1);
    engine().input().setAxis("Xbox Dpad X", 1);
    frames(1);
    EXPECT_TRUE(in.xboxDpadRightPress);
    frames(3);
    EXPECT_FALSE(in.xboxDpadRightPress);
    EXPECT_TRUE(in.xboxDpadRightHold);
    engine().input().setAxis("Xbox Dpad X", 0);
    frames(1);
    engine().input().setAxis("Xbox Dpad X", 1);
    frames(1);
    EXPECT_TRUE(in.xboxDpadRightPress);
}

TEST_F(InputTest, MoveButtonsCancelAndRestartingStopsFire) {
    InputControl& in = make();
    engine().input().setButton("Left", true);
    engine().input().setButton("Right", true);
    engine().input().setButton("Fire", true);
    frames(2);
    EXPECT_EQ(in.moveXButton, 0);
    EXPECT_TRUE(in.fireHold);
    in.gameObject().GetComponent<FPSPlayer>()->restarting = true;
    // Left alone is still held and would move the player, so a 0 below shows that the restart
    // blocks movement and not that the buttons cancel.
    engine().input().setButton("Right", false);
    frames(1);
    EXPECT_FALSE(in.fireHold);
    EXPECT_EQ(in.moveXButton, 0); // frozen
}

TEST_F(InputTest, EachDirectSlotControlSetsItsOwnFlag) {
    InputControl& in = make();
    frames(1);
    // Pointers to members let the loop compare each flag with its slot number. All ten flags are
    // read for each control, so one that sets a neighbour's flag, or two at once, is caught.
    const bool InputControl::*flags[InputControl::kWeaponSlots] = {
        &InputControl::selectWeap0Press, &InputControl::selectWeap1Press,
        &InputControl::selectWeap2Press, &InputControl::selectWeap3Press,
        &InputControl::selectWeap4Press, &InputControl::selectWeap5Press,
        &InputControl::selectWeap6Press, &InputControl::selectWeap7Press,
        &InputControl::selectWeap8Press, &InputControl::selectWeap9Press};
    for (int slot = 0; slot < InputControl::kWeaponSlots; ++slot) {
        const std::string control = "Select Weapon " + std::to_string(slot);
        engine().input().setButton(control, true);
        frames(1);
        for (int other = 0; other < InputControl::kWeaponSlots; ++other) {
            EXPECT_EQ(in.*flags[other], other == slot) << control << ", slot " << other;
            EXPECT_EQ(in.selectWeapPress(other), other == slot) << control << ", slot " << other;
        }
        // Released for a frame so that this press is over before the next control is tried.
        engine().input().setButton(control, false);
        frames(1);
    }
}

class LoadoutTest : public CombatTest {
protected:
    /// Five weapons; the record has bought the sniper (slot 2) or nothing.
    PlayerWeapons& make(bool ownSlot2) {
        // The purchase record is filled before the weapons are built, because their first frame
        // reads it. Slot 0 is owned in either case.
        GameManager::Instance->Gdata->CheckUnlockWeapon = {true, false, ownSlot2, false, false};
        World::BuildScope scope(world());
        GameObject& holder = world().create("Weapons");
        auto* pw = holder.AddComponent<PlayerWeapons>();
        for (int i = 0; i < 5; ++i) {
            GameObject& g = world().create(std::string(content_ids[i]), &holder);
            auto* w = g.AddComponent<WeaponBehavior>();
            w->weaponId = content_ids[i];
            w->haveWeapon = true; // the record decides, whatever the scene marked
            pw->weaponOrder.push_back(&g);
        }
        return *pw;
    }
    // The position in this list is the slot number, so slot 2 is the sniper.
    static constexpr const char* content_ids[] = {"ak47", "m4", "sniper", "shotgun", "mp5"};
};

TEST_F(LoadoutTest, ChosenWeaponIsDrawnWhenOwnedElseSlotZero) {
    GameManager::Instance->Gdata->WeaponSelected = 2;
    PlayerWeapons& owned = make(true);
    frames(1);
    EXPECT_EQ(owned.currentWeapon, 2);
    EXPECT_TRUE(owned.weaponOrder[2]->activeSelf());
    EXPECT_FALSE(owned.weaponOrder[0]->activeSelf());
    // The record still selects slot 2, but it is no longer owned, so the draw falls back to slot
    // 0. The flags that make() had set on the unowned weapons are cleared as well.
    PlayerWeapons& unowned = make(false);
    frames(1);
    EXPECT_EQ(unowned.currentWeapon, 0);
    EXPECT_TRUE(unowned.weaponOrder[0]->activeSelf());
    EXPECT_FALSE(unowned.weaponAt(2)->haveWeapon);
    EXPECT_FALSE(unowned.weaponAt(1)->haveWeapon);
}

TEST_F(LoadoutTest, NumberKeysCountFromOneAndOnlyOwnedWeaponsAreDrawn) {
    PlayerWeapons& loadout = make(true);
    loadout.InputComponent = makePlayer().gameObject().AddComponent<InputControl>();
    frames(1);
    ASSERT_EQ(loadout.currentWeapon, 0);
    // Slots 0 and 2 are owned; the keys name the armoury's weapons 1 to 5.
    struct Case {
        const char* control;
        int drawn;
    } cases[] = {
        {"Select Weapon 2", 0},        {"Select Weapon 7", 0},        {"Select Weapon 3", 2},
        {"Select Weapon 1", 0},        {"Select Next Weapon", 2},     {"Select Next Weapon", 0},
        {"Select Previous Weapon", 2}, {"Select Previous Weapon", 0}, {"Select Weapon 0", 0}};
    for (const Case& c : cases) {
        engine().input().setButton(c.control, true);
        // The control stays down for two frames but may switch once only: a second step of Next
        // would lead from 2 straight back to 0.
        frames(2);
        engine().input().setButton(c.control, false);
        frames(1);
        EXPECT_EQ(loadout.currentWeapon, c.drawn) << c.control;
        EXPECT_TRUE(loadout.weaponAt(0)->haveWeapon) << "the starting rifle stays, " << c.control;
    }
}

TEST_F(LoadoutTest, TheWeaponIconFollowsTheWeaponInHand) {
    PlayerWeapons& loadout = make(true);
    loadout.InputComponent = makePlayer().gameObject().AddComponent<InputControl>();
    GameObject& button = world().create("WeaponButton");
    loadout.weaponIcon = button.AddComponent<engine::Image>();
    frames(1);
    EXPECT_EQ(loadout.weaponIcon->icon, "weapon_ak47");
    // Slot 1 is not owned, so the next weapon is the sniper. The icon's name is "weapon_" followed
    // by the weapon's id.
    engine().input().setButton("Select Next Weapon", true);
    frames(2);
    EXPECT_EQ(loadout.weaponIcon->icon, "weapon_sniper");
}

} // namespace
