/*
 * Drops, pushes and freezes simple bodies and checks how their transforms and velocities respond.
 * ball() and ground() build the objects, and time moves through frames(), advance() or one direct
 * fixedStep(). The loops that place a ball at the origin destroy it and run a frame before the
 * next round, so two balls never share the spot.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PhysicsBodyTest : public testing_support::EngineTest {
protected:
    Rigidbody& ball(Vec3 at, float radius = 0.5f) {
        GameObject& o = world().create("ball");
        o.transform().setLocalPosition(at);
        o.AddComponent<SphereCollider>()->radius = radius;
        return *o.AddComponent<Rigidbody>();
    }
    GameObject& ground() {
        GameObject& g = world().create("ground");
        // Puts the top of the 1 m thick slab at y = 0, so a ball of radius 0.5 rests with its
        // centre at 0.5.
        g.transform().setLocalPosition({0, -0.5f, 0});
        g.AddComponent<BoxCollider>()->size = {20, 1, 20};
        return g;
    }
    static float angleDegrees(Quat q) {
        return 2 * std::acos(std::min(1.0f, std::abs(q.w))) * kRad2Deg;
    }
};

TEST_F(PhysicsBodyTest, ADynamicBodyFallsOnGameTimeAndComesToRestOnTheGround) {
    ground();
    Rigidbody& b = ball({0, 5, 0});
    advance(0.5);
    const float fallen = 5 - b.transform().position().y;
    // Free fall for 0.5 s covers 0.5 * 9.81 * 0.25, about 1.23 m. The tolerance takes in the error
    // of moving in fixed steps.
    EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_LT(b.velocity().y, -4.0f);
    advance(3);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);

    Time::setTimeScale(0);
    b.AddForce({0, 50, 0}, ForceMode::Impulse);
    const Vec3 before = b.transform().position();
    advance(1);
    EXPECT_EQ(b.transform().position(), before) << "nothing steps while the time scale is 0";
}

TEST_F(PhysicsBodyTest, ForceModesChangeVelocityAsTheirNamesSay) {
    struct Case {
        ForceMode mode;
        float expected; // velocity after one step of 0.02 s, mass 2, push 10
    };
    // Mass matters only for Force and Impulse, and the step length only for Force and
    // Acceleration. The expected speeds are 0.1, 0.2, 5 and 10.
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        Rigidbody& b = ball({0, 0, 0});
        b.useGravity = false;
        b.mass = 2;
        b.AddForce({10, 0, 0}, c.mode);
        // Steps the physics directly because a frame does not always hold exactly one fixed step,
        // and the first two results depend on the step length.
        engine_->system<PhysicsWorld>().fixedStep(0.02f);
        EXPECT_NEAR(b.velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
        world().Destroy(b.gameObject());
        frames(1);
    }
}

TEST_F(PhysicsBodyTest, FreezeAllHoldsUnderImpulses) {
    Rigidbody& b = ball({0, 3, 0});
    b.constraints = RigidbodyConstraints::FreezeAll;
    const Vec3 at = b.transform().position();
    for (int i = 0; i < 30; ++i) {
        b.AddForce({100, 50, -30}, ForceMode::Impulse);
        // Applied away from the centre, so it would turn the body as well as push it.
        b.AddForceAtPosition({0, 0, 80}, at + Vec3{0.5f, 0.5f, 0}, ForceMode::Impulse);
        b.AddTorque({20, 20, 20}, ForceMode::VelocityChange);
        b.setVelocity({5, 5, 5});
        frames(1);
    }
    // Compared exactly: a frozen body may not drift at all, and even the velocity set by hand must
    // read zero.
    EXPECT_EQ(b.transform().position(), at);
    EXPECT_EQ(b.transform().rotation(), Quat{});
    EXPECT_EQ(b.velocity(), Vec3{});
}

TEST_F(PhysicsBodyTest, EachFrozenAxisHoldsWhileTheOthersMove) {
    using RC = RigidbodyConstraints;
    struct Case {
        RC freeze;
        int axis;
        bool rotation;
    };
    const Case cases[] = {{RC::FreezePositionX, 0, false}, {RC::FreezePositionY, 1, false},
                          {RC::FreezePositionZ, 2, false}, {RC::FreezeRotationX, 0, true},
                          {RC::FreezeRotationY, 1, true},  {RC::FreezeRotationZ, 2, true}};
    auto component = [](Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    for (const Case& c : cases) {
        Rigidbody& b = ball({0, 0, 0});
        b.useGravity = false;
        b.constraints = c.freeze;
        b.AddForce({3, 3, 3}, ForceMode::VelocityChange);
        b.AddTorque({2, 2, 2}, ForceMode::VelocityChange);
        frames(30);
        // v is the kind of motion with the frozen axis, and other is the kind left wholly free.
        const Vec3 v = c.rotation ? b.angularVelocity() : b.velocity();
        const Vec3 other = c.rotation ? b.velocity() : b.angularVelocity();
        const int index = static_cast<int>(c.freeze);
        EXPECT_EQ(component(v, c.axis), 0.0f) << index;
        // The next axis, wrapping from z to x, must keep nearly the speed it was given: 3 for
        // movement, 2 for rotation.
        EXPECT_NEAR(component(v, (c.axis + 1) % 3), c.rotation ? 2.0f : 3.0f, 0.1f) << index;
        EXPECT_GT(other.length(), 1.0f) << index;
        if (!c.rotation) {
            // The ball started at the origin, so a held position axis must still read exactly 0.
            EXPECT_EQ(component(b.transform().position(), c.axis), 0.0f) << index;
        }
        world().Destroy(b.gameObject());
        frames(1);
    }
}

TEST_F(PhysicsBodyTest, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
    ground();
    GameObject& pusher = world().create("pusher");
    pusher.transform().setLocalPosition({-3, 0.5f, 0});
    pusher.AddComponent<BoxCollider>();
    Rigidbody& k = *pusher.AddComponent<Rigidbody>();
    k.isKinematic = true;
    Rigidbody& b = ball({0, 0.5f, 0}, 0.5f);
    advance(0.5);
    // Moves the pusher 60 * 0.05 = 3 m, from x = -3 to 0 where the ball stood, so the ball has to
    // give way.
    for (int i = 0; i < 60; ++i) {
        pusher.transform().setLocalPosition(pusher.transform().localPosition() + Vec3{0.05f, 0, 0});
        frames(1);
    }
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-6f) << "gravity leaves it alone";
    EXPECT_GT(b.transform().position().x, 0.4f);
    // The pusher was moved through its transform, and its reported velocity stays zero all the
    // same.
    EXPECT_EQ(k.velocity(), Vec3{});
}

TEST_F(PhysicsBodyTest, MovingADynamicBodyByCodeTeleportsItKeepingItsVelocity) {
    Rigidbody& b = ball({0, 0, 0});
    b.useGravity = false;
    b.setVelocity({1, 0, 0});
    frames(10);
    b.transform().setLocalPosition({0, 10, 0});
    frames(1);
    // Only y is checked, because the kept velocity goes on moving the ball along x.
    EXPECT_NEAR(b.transform().position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(b.velocity().x, 1.0f, 1e-3f);
    b.MovePosition({4, 4, 4});
    // No frame runs after MovePosition, so the query finds the ball only if the physics world
    // already has it at the new place.
    EXPECT_EQ(Physics::OverlapSphere({4, 4, 4}, 0.1f).size(), 1u) << "moved at once";
}

} // namespace
