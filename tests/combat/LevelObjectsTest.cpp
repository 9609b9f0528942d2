/*
 * Exercises level props and small helpers one at a time: a test builds an object, attaches the
 * component it is about, lets simulated time pass with frames or advance, and then reads public
 * state such as position, hit points or enabled flags. Destructible props are driven through their
 * shared DamageableObject base, while sounds are started through a static call and observed by
 * finding their pool in the world. The curve test needs no world and so runs without the fixture.
 */
#include "combat/CombatFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "game/props/AppleFall.h"
#include "game/props/BreakableObject.h"
#include "game/props/ExplosiveObject.h"
#include "game/props/RingLift.h"
#include "game/props/WeaponRotation.h"
#include "game/unplaced/CurveKey.h"
#include "game/unplaced/EdgeClimbTriggerActivate.h"
#include "game/unplaced/FoodInteraction.h"
#include "game/unplaced/LightBehaviorAuto.h"
#include "game/unplaced/MineExplosion.h"
#include "game/unplaced/MiniMap.h"
#include "game/unplaced/PlayAudioAtPos.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using combat_test::CombatTest;

TEST(CurveKey, StraightBetweenKeysAndFlatBeyondThem) {
    // Each key pairs a time with a value. From 0 to 0.5 the value climbs from 1 to 3, so 0.25
    // gives 2; from 0.5 to 1 it drops from 3 to 2, so 0.75 gives 2.5. Times of -1 and 2 lie
    // outside the keys and take the nearest end's value.
    const std::vector<CurveKey> keys{{0, 1}, {0.5f, 3}, {1, 2}};
    struct Case {
        float t, value;
    } cases[] = {{-1, 1}, {0, 1}, {0.25f, 2}, {0.5f, 3}, {0.75f, 2.5f}, {2, 2}};
    for (auto c : cases)
        EXPECT_FLOAT_EQ(CurveKey::evaluate(keys, c.t), c.value) << c.t;
    // With no keys there is no end value to hold, and the result is 0.
    EXPECT_FLOAT_EQ(CurveKey::evaluate({}, 0.5f), 0);
}

TEST_F(CombatTest, AShotObjectGivesWayOnceWhenItsHitPointsAreSpent) {
    struct Case {
        const char* kind;
        // A lambda without captures converts to a plain function pointer, and returning the shared
        // base lets one loop treat the four component types alike.
        DamageableObject* (*add)(GameObject&);
        // The blast weakens in a straight line with distance. The barrel costs 120 * (1 - 2/5) =
        // 72 and the mine 150 * (1 - 2/4) = 75; the apple and the crate cost nothing.
        float playerLoss; // standing 2 units away
        bool removed;
    } cases[] = {
        {"apple", [](GameObject& o) -> DamageableObject* { return o.AddComponent<AppleFall>(); }, 0,
         false},
        {"crate",
         [](GameObject& o) -> DamageableObject* { return o.AddComponent<BreakableObject>(); }, 0,
         true},
        {"barrel",
         [](GameObject& o) -> DamageableObject* { return o.AddComponent<ExplosiveObject>(); },
         120 * (1 - 2.0f / 5), true},
        {"mine", [](GameObject& o) -> DamageableObject* { return o.AddComponent<MineExplosion>(); },
         150 * (1 - 2.0f / 4), true},
    };
    FPSPlayer& player = makePlayer({4, 0, 2});
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Health is refilled for each case because the losses of 72 and 75 together would exceed
        // 100 and spoil the second measurement.
        player.hitPoints = 100;
        GameObject& object = world().create(c.kind);
        object.transform().setLocalPosition({4, 0, 0});
        DamageableObject& target = *c.add(object);
        target.hitPoints = 10;
        // Nine of ten points leave the object whole with 1 left; the next single point brings it
        // to exactly zero, which is already enough to break it.
        target.ApplyDamage(9);
        EXPECT_FALSE(target.broken);
        target.ApplyDamage(1);
        EXPECT_TRUE(target.broken);
        EXPECT_NEAR(player.hitPoints, 100 - c.playerLoss, 1e-3);
        target.ApplyDamage(50); // spent objects take no more
        EXPECT_NEAR(player.hitPoints, 100 - c.playerLoss, 1e-3);
        // The count is taken a frame after the break, so that a removal asked for during the
        // damage call has taken effect.
        frames(1);
        EXPECT_EQ(countNamed(c.kind), c.removed ? 0 : 1);
        // The apple outlives its breaking, so the loop clears it away by hand before the next
        // object goes to the same spot.
        if (!c.removed)
            world().Destroy(object);
    }
}

TEST_F(CombatTest, AShotAppleDropsToTheGround) {
    GameObject& tree = world().create("apple");
    tree.transform().setLocalPosition({0, 3, 0});
    auto* apple = tree.AddComponent<AppleFall>();
    // The final height is compared with this value exactly, so the fall has to end on it and not a
    // frame's step below it.
    apple->groundHeight = 0.5f;
    advance(1);
    EXPECT_FLOAT_EQ(tree.transform().position().y, 3); // it hangs until shot
    apple->ApplyDamage(1);
    advance(2);
    EXPECT_FLOAT_EQ(tree.transform().position().y, 0.5f);
}

TEST_F(CombatTest, OneShotSoundsShareAPoolOfEightVoicesThatFreeThemselves) {
    // One second's worth of samples: all the voices are still sounding a frame after they start,
    // and a wait of 1.5 seconds outlasts them.
    auto clip = std::make_shared<AudioClip>("second", std::vector<float>(AudioClip::kSampleRate));
    // The pool is looked up by name on each call, since it may not exist before the first sound.
    // Passing true includes inactive children; without it the voices that have switched themselves
    // off would vanish from the count.
    auto voices = [&] {
        GameObject* pool = world().Find("One-shot sounds");
        return pool ? pool->GetComponentsInChildren<AudioSource>(true)
                    : std::vector<AudioSource*>{};
    };
    // Counts voices that are both active and sounding; each true condition adds 1.
    auto playing = [&] {
        int n = 0;
        for (AudioSource* v : voices())
            n += v->gameObject().activeSelf() && v->isPlaying();
        return n;
    };
    // Ten sounds that overlap in time, two more than the pool has voices.
    for (int i = 0; i < 10; ++i)
        PlayAudioAtPos::PlayClipAt(clip, {float(i), 0, 0}, 1, 1, 1, 1, 50);
    frames(1);
    EXPECT_EQ(voices().size(), 8u); // the oldest gave way twice
    EXPECT_EQ(playing(), 8);
    advance(1.5);
    EXPECT_EQ(playing(), 0);
    for (AudioSource* v : voices())
        EXPECT_FALSE(v->gameObject().activeSelf());
    PlayAudioAtPos::PlayClipAt(clip, {}, 1, 1, 1, 1, 50);
    frames(1);
    EXPECT_EQ(voices().size(), 8u); // a silent voice is reused
    EXPECT_EQ(playing(), 1);
}

TEST_F(CombatTest, ALiftFromHeightThreeTopsOutAt12Point5After4Point75Seconds) {
    GameObject& lift = world().create("lift");
    lift.transform().setLocalPosition({1, 3, 2});
    auto* ring = lift.AddComponent<RingLift>();
    frames(1);
    EXPECT_FLOAT_EQ(ring->min, 3);
    EXPECT_FLOAT_EQ(ring->max, 12.5f);
    // The clock has already moved during the first frame, so only the remainder is advanced and
    // the lift is read at 4.75 seconds in total. It covers 12.5 - 3 = 9.5 units in that time, an
    // average of 2 a second, so the tolerance of 0.04 stands for about 0.02 seconds.
    advance(4.75 - Time::time());
    EXPECT_NEAR(lift.transform().position().y, 12.5f, 0.04f);
    // An equal span brings it back down to its starting height, with x and z untouched.
    advance(4.75);
    EXPECT_NEAR(lift.transform().position().y, 3, 0.04f);
    EXPECT_FLOAT_EQ(lift.transform().position().x, 1);
    EXPECT_FLOAT_EQ(lift.transform().position().z, 2);
}

TEST_F(CombatTest, ALightRepeatsItsCurveEveryCycle) {
    GameObject& lamp = world().create("lamp");
    auto* light = lamp.AddComponent<Light>();
    auto* flicker = lamp.AddComponent<LightBehaviorAuto>();
    // The horizontal scale stretches the curve's unit length to a 2 second cycle, and the vertical
    // scale divides the value. One second in, the curve is read at 0.5, where it is 2, and the
    // light gets 2 / 2 = 1.
    flicker->LightCurve = {{0, 0}, {1, 4}};
    flicker->GraphScaleX = 2;
    flicker->GraphScaleY = 2;
    frames(1);
    advance(1);
    float first = light->intensity;
    EXPECT_NEAR(first, 1, 0.03f); // halfway through the curve, halved
    // Two seconds are one whole cycle, so the same point of the curve comes round again.
    advance(2);
    EXPECT_NEAR(light->intensity, first, 0.05f);
}

TEST_F(CombatTest, EatenFoodLosesItsColliderAndModelThreeSecondsLater) {
    GameObject& food = world().create("food");
    auto* collider = food.AddComponent<SphereCollider>();
    GameObject& model = world().create("model", &food);
    auto* eat = food.AddComponent<FoodInteraction>();
    frames(1);
    eat->Eat();
    // The two readings, at 2.9 and 3.1 seconds after eating, bracket the three second delay.
    advance(2.9);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(model.activeSelf());
    advance(0.2);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(model.activeSelf());
    // Only the collider and the child model are switched off; the food object itself stays active.
    EXPECT_TRUE(food.activeSelf());
}

TEST_F(CombatTest, ADisplayedWeaponTurnsFifteenDegreesASecondTheOtherWay) {
    GameObject& display = world().create("display");
    display.AddComponent<WeaponRotation>();
    advance(2);
    // The expected angle comes from the clock and not from the 2 seconds asked for. At exactly 2
    // seconds it would be -30 degrees, and the forward vector's x would be sin(-30°) = -0.5.
    float turned = -15 * Time::time(); // every frame's turn, the first one's too
    EXPECT_NEAR(display.transform().forward().x, std::sin(turned * kDeg2Rad), 1e-3);
}

TEST_F(CombatTest, TheMinimapFollowsThePlayerAtItsOwnHeight) {
    GameObject& player = world().create("player");
    GameObject& rig = world().create("minimap");
    rig.transform().setLocalPosition({0, 40, 0});
    rig.AddComponent<MiniMap>()->player = &player;
    player.transform().setLocalPosition({5, 1, -7});
    frames(1);
    // x and z come from the player, while 40 is the rig's own height; the player's y of 1 is
    // ignored.
    EXPECT_EQ(rig.transform().position(), (Vec3{5, 40, -7}));
}

TEST_F(CombatTest, AnyoneEnteringTheEdgeTriggerSwitchesOnTheClimb) {
    GameObject& edge = world().create("edge");
    auto* sensor = edge.AddComponent<BoxCollider>();
    sensor->isTrigger = true;
    auto* climb = world().create("climb").AddComponent<BoxCollider>();
    climb->setEnabled(false);
    auto* activate = edge.AddComponent<EdgeClimbTriggerActivate>();
    activate->triggerToActivate = climb;
    frames(1);
    // The handler is called directly with the trigger's own collider as the visitor, so the climb
    // switches on only if the handler does not filter who enters.
    activate->OnTriggerEnter(*sensor);
    EXPECT_TRUE(climb->enabled());
}

} // namespace
