/*
 * Walks a capsule-shaped CharacterController about a floor and checks where walls, ledges, ramps
 * and a low beam let it go. SetUp() lays the floor with its top at y = 0 and settles the player on
 * it, so each test starts grounded near the origin. The tests add obstacles with block(), drive
 * the player with walk(), which pairs each Move() with one frame, and read the result through
 * at(). Position limits come from an obstacle's face less the capsule's radius.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kGravityStep = -0.2f; // what a walker's gravity adds to one frame's motion

class PhysicsCharacterControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        block("floor", {0, -0.5f, 0}, {40, 1, 40});
        GameObject& p = world().create("player");
        // Half the height is 1, so the feet start 0.1 above the floor and settle() brings them
        // down to rest a skin width over it.
        p.transform().setLocalPosition({0, 1.1f, 0});
        cc_ = p.AddComponent<CharacterController>();
        cc_->height = 2;
        cc_->radius = 0.5f;
        cc_->stepOffset = 0.3f;
        cc_->slopeLimit = 45;
        settle();
    }
    BoxCollider& block(const std::string& name, Vec3 center, Vec3 size, Quat rotation = {}) {
        GameObject& o = world().create(name);
        o.transform().setLocalPosition(center);
        o.transform().setLocalRotation(rotation);
        auto* c = o.AddComponent<BoxCollider>();
        c->size = size;
        return *c;
    }
    /// A walker's frame: the horizontal step plus a little gravity, as the kit's walker moves.
    void walk(Vec3 step, int frameCount) {
        for (int i = 0; i < frameCount; ++i) {
            cc_->Move(step + Vec3{0, kGravityStep, 0});
            frames(1);
        }
    }
    void settle() { walk({}, 5); }
    Vec3 at() const { return cc_->transform().position(); }

    CharacterController* cc_ = nullptr;
};

TEST_F(PhysicsCharacterControllerTest, GravityMovesLandOnTheFloorAndGround) {
    EXPECT_TRUE(cc_->isGrounded());
    EXPECT_NEAR(at().y, 1.0f + cc_->skinWidth, 0.02f);
    cc_->Move({0, 0.5f, 0});
    EXPECT_FALSE(cc_->isGrounded()) << "a jump leaves the ground";
    settle();
    EXPECT_TRUE(cc_->isGrounded());
}

TEST_F(PhysicsCharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    block("wall", {0, 1.5f, 3}, {20, 3, 1});
    walk({0.05f, 0, 0.1f}, 60);
    // The wall's face is at z = 2.5 and the radius 0.5, so the centre stops near 2. Unblocked, 60
    // steps of 0.1 would reach 6, while x still gains 60 * 0.05 = 3.
    EXPECT_LT(at().z, 3 - 0.5f - 0.5f + 0.01f) << "never into the wall";
    EXPECT_GT(at().z, 1.8f) << "up against it";
    EXPECT_NEAR(at().x, 3.0f, 0.3f) << "the sideways part of the motion is kept";
    cc_->Move({0.05f, 0, 0.1f});
    EXPECT_TRUE(hasFlag(cc_->collisionFlags(), CollisionFlags::Sides));
}

TEST_F(PhysicsCharacterControllerTest, StepsUpALowLedgeButNotAHighOne) {
    // Its top at 0.25 is under the step offset of 0.3; the other block's top at 0.6 is over it.
    block("step", {0, 0.125f, 4}, {4, 0.25f, 4});
    block("wall", {6, 0.3f, 0}, {1, 0.6f, 4});
    walk({0, 0, 0.1f}, 40);
    EXPECT_GT(at().z, 3.0f);
    EXPECT_NEAR(at().y, 1.25f + cc_->skinWidth, 0.03f) << "stands on the ledge";
    EXPECT_TRUE(cc_->isGrounded());

    walk({0, 0, -0.1f}, 40); // back down, then toward the high one
    EXPECT_NEAR(at().y, 1.0f + cc_->skinWidth, 0.03f);
    // Eighty steps would carry the player to x = 8, through the block whose face is at 5.5.
    walk({0.1f, 0, 0}, 80);
    EXPECT_LT(at().x, 6 - 0.5f - 0.5f + 0.01f);
    EXPECT_NEAR(at().y, 1.0f + cc_->skinWidth, 0.03f);
}

TEST_F(PhysicsCharacterControllerTest, ClimbsWalkableSlopesOnly) {
    // Ramps rising from the floor toward +z (gentle) and +x (steep), each a tilted thin box.
    block("gentle", {0, 0, 4}, {4, 0.2f, 10}, Quat::euler(-25, 0, 0));
    block("steep", {8, 0, 0}, {10, 0.2f, 4}, Quat::euler(0, 0, 60));
    walk({0, 0, 0.1f}, 70);
    EXPECT_GT(at().y, 2.5f) << "walked up the 25 degree ramp";
    // Twenty steps more than the way up, so the player is clear of the ramp before it turns to the
    // steep one.
    walk({0, 0, -0.1f}, 90);
    EXPECT_NEAR(at().y, 1.0f + cc_->skinWidth, 0.05f) << "and down again";
    walk({0.1f, 0, 0}, 100);
    EXPECT_GT(at().x, 6.5f);
    EXPECT_LT(at().y, 1.5f) << "the 60 degree ramp is not climbed";
}

TEST_F(PhysicsCharacterControllerTest, CrouchingShrinksTheCapsuleAtOnce) {
    block("beam", {0, 1.9f, 3}, {4, 0.6f, 1});
    walk({0, 0, 0.1f}, 40);
    EXPECT_LT(at().z, 2.0f) << "too tall to pass under";
    cc_->height = 1.0f;
    // Lowering the centre by half the lost height keeps the feet in place: the capsule now spans
    // from 1 below the object's position up to the position itself. Its top is then about y = 1,
    // under the beam's lower side at 1.6.
    cc_->center = {0, -0.5f, 0};
    walk({0, 0, 0.1f}, 40);
    EXPECT_GT(at().z, 4.0f) << "crouched, it passes";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(at() + Vec3{0, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject().name, "player");
    EXPECT_NEAR(hit.point.y, at().y, 0.02f) << "its top is at half height";
}

TEST_F(PhysicsCharacterControllerTest, ReportsItsVelocityOverTheFrame) {
    cc_->Move({0.1f, 0, 0});
    // A step of 0.1 in a frame of 1/60 second is 6 units per second.
    EXPECT_NEAR(cc_->velocity().x, 0.1f * 60, 0.1f);
}

} // namespace
