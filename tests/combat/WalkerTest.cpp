/*
 * Stands a player on a flat slab and checks how the walker moves under held controls: against a
 * wall, at ledges, through a fall and a jump, and with no capsule to move. The walker() helper
 * assembles a working player, and hold() sets a control that keeps its state until it is set
 * again, so controls can be combined.
 */
#include "combat/CombatFixture.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/player/FPSWalker.h"
#include "game/player/InputControl.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

/// The player's walker on a flat ground slab, facing +z, walking at 4 m/s.
class WalkerTest : public combat_test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // A slab 1 m thick centred at -0.5 has its top at y = 0, so heights in the tests are
        // measured from the ground.
        block({0, -0.5f, 0}, {60, 1, 60});
    }
    // The walker is added beside the CharacterController it needs; the last test shows that it
    // turns itself off without one.
    FPSWalker& walker(Vec3 at = {0, 0, 0}) {
        FPSPlayer& player = makePlayer(at);
        World::BuildScope scope(world());
        player.gameObject().AddComponent<CharacterController>();
        player.gameObject().AddComponent<InputControl>();
        return *player.gameObject().AddComponent<FPSWalker>();
    }
    void block(Vec3 centre, Vec3 size) {
        World::BuildScope scope(world());
        GameObject& b = world().create("block");
        b.transform().setLocalPosition(centre);
        b.AddComponent<BoxCollider>()->size = size;
    }
    void hold(const char* control, bool down) { engine().input().setButton(control, down); }
};

TEST_F(WalkerTest, AWallStopsTheWalkerAndItSlidesAlongIt) {
    // The wall's near face is at 3.5 - 0.5 = 3, so the walker's centre must stop one capsule
    // radius short of that. Two seconds at 4 m/s would otherwise carry it 8 m.
    block({0, 1.25f, 3.5f}, {20, 2.5f, 1});
    FPSWalker& w = walker();
    frames(2);
    hold("Forward", true);
    advance(2);
    float z = w.transform().position().z;
    EXPECT_GT(z, 2.4f);
    EXPECT_LT(z, 3 - w.capsuleRadius + 0.01f);
    // "Forward" is still down, so the walker keeps pressing into the wall while it moves sideways.
    hold("Right", true);
    advance(1);
    EXPECT_GT(w.transform().position().x, 1.5f);
    EXPECT_NEAR(w.transform().position().z, z, 0.05f);
}

TEST_F(WalkerTest, ItStepsOntoALowLedgeButNotOntoAHighOne) {
    struct Case {
        float height;
        bool climbs;
    } cases[] = {{0.2f, true}, {0.6f, false}};
    float x = -10;
    for (const Case& c : cases) {
        // The ledge runs from z = 2 to z = 10 with its top at the case's height. Passing z = 3
        // therefore means having climbed it, and 1.5 s at 4 m/s covers at most 6 m, short of the
        // far edge.
        block({x, c.height / 2, 6}, {3, c.height, 8});
        FPSWalker& w = walker({x, 0, 0});
        frames(2);
        hold("Forward", true);
        advance(1.5);
        hold("Forward", false);
        Vec3 p = w.transform().position();
        EXPECT_EQ(p.z > 3, c.climbs) << c.height;
        if (c.climbs)
            EXPECT_NEAR(p.y, c.height, 0.05f);
        else
            EXPECT_NEAR(p.y, 0, 0.05f);
        // The next case gets a lane 10 m along, clear of this 3 m wide ledge.
        x += 10;
    }
}

TEST_F(WalkerTest, GravityBringsItDownAndAJumpReturnsToTheGround) {
    FPSWalker& w = walker({0, 3, 0});
    frames(1);
    EXPECT_FALSE(w.grounded);
    advance(1);
    EXPECT_TRUE(w.grounded);
    EXPECT_NEAR(w.transform().position().y, 0, 0.05f);
    hold("Jump", true);
    frames(2);
    hold("Jump", false);
    advance(0.2);
    EXPECT_FALSE(w.grounded);
    EXPECT_GT(w.transform().position().y, 0.3f);
    advance(1);
    EXPECT_TRUE(w.grounded);
}

TEST_F(WalkerTest, WithoutACapsuleTheWalkerSaysSoAndStaysOff) {
    // The capture starts before the walker exists, so the error is caught whenever it is logged.
    // The player is put together by hand because walker() would add the controller.
    LogCapture log;
    FPSPlayer& player = makePlayer();
    FPSWalker* w = nullptr;
    {
        World::BuildScope scope(world());
        w = player.gameObject().AddComponent<FPSWalker>();
    }
    frames(2);
    EXPECT_FALSE(w->enabled());
    EXPECT_TRUE(log.contains(LogLevel::Error, "has no CharacterController"));
}

} // namespace
