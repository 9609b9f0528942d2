/*
 * Checks which pairs of colliders the ignore rules let pass through each other, by layer and by
 * single pair, for falling bodies, triggers and character controllers. Most tests drop a ball with
 * drop() onto the slab from floor() and read its height after heightAfterFall(). A ball of radius
 * 0.5 that is stopped rests at y = 0.5, and one that passes ends below -1. The layer rules are set
 * through static calls, so TearDown() clears every pair after each test.
 */
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Counter : public Component {
public:
    static constexpr const char* kTypeName = "Counter";
    static void reflect(TypeBuilder<Counter>& t) { t.extends<Component>(); }
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

class PhysicsRulesTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // Covers all 32 layers in both orders, so a test may ignore any pair in range without
        // undoing it.
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                Physics::IgnoreLayerCollision(a, b, false);
    }
    BoxCollider& floor(int layer) {
        GameObject& g = world().create("floor");
        g.setLayer(layer);
        // Half the thickness of 1 below zero, which puts the top face at y = 0.
        g.transform().setLocalPosition({0, -0.5f, 0});
        auto* c = g.AddComponent<BoxCollider>();
        c->size = {10, 1, 10};
        return *c;
    }
    Rigidbody& drop(int layer, Vec3 at = {0, 2, 0}) {
        GameObject& o = world().create("ball");
        o.setLayer(layer);
        o.transform().setLocalPosition(at);
        o.AddComponent<SphereCollider>()->radius = 0.5f;
        return *o.AddComponent<Rigidbody>();
    }
    // Advances the whole world and not just this body, so other balls dropped earlier have fallen
    // too and can be read directly afterwards.
    float heightAfterFall(Rigidbody& b) {
        advance(2);
        return b.transform().position().y;
    }
};

TEST_F(PhysicsRulesTest, TheLayerMatrixIsSymmetricAndLetsBodiesPassThrough) {
    floor(9);
    // Set as (9, 8) and read back as (8, 9) to show that the order of the layers does not matter.
    Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    Rigidbody& through = drop(8, {-2, 2, 0});
    Rigidbody& resting = drop(7, {2, 2, 0});
    EXPECT_LT(heightAfterFall(through), -1.0f);
    EXPECT_NEAR(resting.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsRulesTest, ChangingTheMatrixOrAnObjectsLayerTakesEffectAtOnce) {
    floor(9);
    Rigidbody& b = drop(8);
    EXPECT_NEAR(heightAfterFall(b), 0.5f, 0.05f);
    // The ball has already come to rest and nothing else touches it, so the rule change alone must
    // set it falling again.
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_LT(heightAfterFall(b), -1.0f) << "a resting body drops once its pair is ignored";

    Rigidbody& other = drop(7, {3, 2, 0});
    EXPECT_NEAR(heightAfterFall(other), 0.5f, 0.05f);
    // The rule for layers 8 and 9 is still in force, so changing the layer is enough.
    other.gameObject().setLayer(8);
    EXPECT_LT(heightAfterFall(other), -1.0f) << "moved to the ignored layer, it drops";
}

TEST_F(PhysicsRulesTest, IgnoringOneColliderPairLeavesTheRestColliding) {
    // Floor and balls share layer 0, so only the rule for the single pair can tell the ghost from
    // the solid ball.
    BoxCollider& ground = floor(0);
    Rigidbody& ghost = drop(0, {-2, 2, 0});
    Rigidbody& solid = drop(0, {2, 2, 0});
    Collider& ghostCollider = *ghost.gameObject().GetComponent<SphereCollider>();
    Physics::IgnoreCollision(ghostCollider, ground);
    EXPECT_TRUE(Physics::GetIgnoreCollision(ground, ghostCollider));
    EXPECT_LT(heightAfterFall(ghost), -1.0f);
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);

    Physics::IgnoreCollision(ghostCollider, ground, false);
    ghost.transform().setLocalPosition({-2, 2, 0});
    // Clears the speed gained in the fall, so the ball starts its second drop from rest.
    ghost.setVelocity({});
    EXPECT_NEAR(heightAfterFall(ghost), 0.5f, 0.05f);
}

TEST_F(PhysicsRulesTest, TriggersAndControllersObeyTheRules) {
    GameObject& zone = world().create("zone");
    zone.setLayer(12);
    auto* trigger = zone.AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {4, 4, 4};
    Counter* counter = zone.AddComponent<Counter>();
    Physics::IgnoreLayerCollision(12, 11);
    Rigidbody& ignored = drop(11, {0, 0, 0});
    // Without gravity the ball stays at the zone's centre, so the later enter comes from the layer
    // change and not from movement.
    ignored.useGravity = false;
    frames(3);
    EXPECT_EQ(counter->enters, 0);
    ignored.gameObject().setLayer(10);
    frames(3);
    EXPECT_EQ(counter->enters, 1);

    GameObject& player = world().create("player");
    player.setLayer(8);
    player.transform().setLocalPosition({-6, 1, 6});
    auto* cc = player.AddComponent<CharacterController>();
    // Reuses the slab as a wall, with its near face at x = -0.5. An unblocked move of 10 from x =
    // -6 would end at 4, well past it.
    BoxCollider& wall = floor(13);
    wall.transform().setLocalPosition({0, 0, 6});
    wall.size = {1, 4, 4};
    cc->Move({10, 0, 0});
    EXPECT_LT(player.transform().position().x, -1.0f) << "blocked by the wall";
    Physics::IgnoreLayerCollision(8, 13);
    // Starts from where the wall stopped the player, so passing x = 1 means going right through
    // it.
    cc->Move({10, 0, 0});
    EXPECT_GT(player.transform().position().x, 1.0f) << "walks through an ignored layer";
}

TEST_F(PhysicsRulesTest, LayersOutsideTheRangeAreRefusedWithAnError) {
    LogCapture log;
    Physics::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(log.contains(LogLevel::Error, "layers must be 0 to 31"));
    // The refused call leaves no rule behind, and asking about a layer out of range answers false.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 40));
}

} // namespace
