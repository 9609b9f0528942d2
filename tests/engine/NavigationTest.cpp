/*
 * Bakes a nav mesh over a small level and walks agents across it, checking where they go, how they
 * stop and what gets logged. SetUp builds the level under level_ and bakes it before each test, so
 * agents made by agent() have a mesh to stand on. Agents move only as frames pass, so the tests
 * set a destination, run frames and then read the transform. Heights are often dropped through
 * flat(), leaving distances on the ground plane.
 */
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A 30 x 30 m floor with a wall across the middle (open at both ends) and a separate island.
class NavigationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        level_ = &world().create("level");
        MeshBuilder floor;
        // Centred half a metre down and 1 m thick, so the walking surface lies at y = 0.
        floor.box({0, -0.5f, 0}, {30, 1, 30}, Color{});
        GameObject& ground = world().create("ground", level_);
        ground.AddComponent<MeshCollider>()->sharedMesh = floor.build("floor");
        // Spans x from -10 to 10 and z from -0.5 to 0.5. The floor reaches 15 each way, which
        // leaves a 5 m passage at both ends.
        wall({0, 1, 0}, {20, 2, 1});
        island_ = &world().create("island", level_);
        // The island covers x from 37 to 43 with its top at y = 0. The floor ends at 15, so no
        // path joins the two.
        island_->transform().setLocalPosition({40, -0.5f, 0});
        island_->AddComponent<BoxCollider>()->size = {6, 1, 6};
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without a
        // mesh.
        ASSERT_TRUE(nav().bake(*level_));
    }
    NavigationSystem& nav() { return engine().system<NavigationSystem>(); }
    // Needs level_ to be set, and has to come before the bake for the mesh to leave room for the
    // wall.
    void wall(Vec3 at, Vec3 size) {
        GameObject& w = world().create("wall", level_);
        w.transform().setLocalPosition(at);
        w.AddComponent<BoxCollider>()->size = size;
    }
    NavMeshAgent& agent(Vec3 at) {
        GameObject& o = world().create("zombie");
        o.transform().setLocalPosition(at);
        return *o.AddComponent<NavMeshAgent>();
    }
    static Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
    /// Two rows of four walking head-on along one line: they never walk through one another
    /// and get past.
    void passHeadOn(bool rough) {
        std::vector<NavMeshAgent*> walkers;
        for (int i = 0; i < 4; ++i) {
            NavMeshAgent& east = agent({-8.0f - static_cast<float>(i), 0, 8});
            NavMeshAgent& west = agent({8.0f + static_cast<float>(i), 0, 8});
            east.SetDestination({12, 0, 8});
            west.SetDestination({-12, 0, 8});
            // Pushed in pairs, east then west, so the even indices are the walkers heading east;
            // the check on passing relies on that.
            walkers.push_back(&east);
            walkers.push_back(&west);
        }
        for (NavMeshAgent* w : walkers)
            w->roughAvoidance = rough;
        // Holds the smallest distance seen between any two of the eight walkers in any frame, 28
        // pairs a frame, so even a brief overlap is caught.
        float closest = 1e9f;
        for (int f = 0; f < 60 * 10; ++f) {
            frames(1);
            for (std::size_t i = 0; i < walkers.size(); ++i)
                for (std::size_t j = i + 1; j < walkers.size(); ++j)
                    closest = std::min(closest, distance(flat(walkers[i]->transform().position()),
                                                         flat(walkers[j]->transform().position())));
        }
        // Two walkers that just touch stand two radii apart. Asking for one radius allows some
        // squeezing in the crowd but not passing through, which would bring the distance close to
        // zero.
        EXPECT_GT(closest, walkers[0]->radius) << "never walked through one another";
        for (int i = 0; i < 4; ++i)
            EXPECT_GT(walkers[2 * i]->transform().position().x, 4.0f) << "got past the others";
        // Destroys wait for the end of a frame, so one more frame runs to leave the floor empty
        // for the next call.
        for (NavMeshAgent* w : walkers)
            world().Destroy(w->gameObject());
        frames(1);
    }

    GameObject* level_ = nullptr;
    GameObject* island_ = nullptr;
};

TEST_F(NavigationTest, TheBakeCoversTheFloorAroundTheWall) {
    EXPECT_GT(nav().polygonCount(), 4);
    EXPECT_TRUE(nav().samplePosition({5, 0, 5}, 0.5f));
    // From z = 0.2 a reach of 0.3 ends at the wall's face at 0.5, so mesh beyond the wall cannot
    // count as a hit.
    EXPECT_FALSE(nav().samplePosition({0, 0, 0.2f}, 0.3f)) << "no mesh inside the wall";
    EXPECT_TRUE(nav().samplePosition({40, 0, 0}, 0.5f)) << "the island has its own mesh";
    EXPECT_TRUE(nav().debugLines().empty()) << "off by default";
    nav().debugView = true;
    EXPECT_GT(nav().debugLines().size(), 10u);
}

TEST_F(NavigationTest, AnAgentReachesATargetBehindAWallByGoingAround) {
    NavMeshAgent& a = agent({0, 0, -5});
    a.speed = 4;
    ASSERT_TRUE(a.SetDestination({0, 0, 5}));
    float widest = 0;
    // Allows 15 s at 60 frames a second. The way round is at least 22.4 m, under 6 s at speed 4,
    // so running out of time means the agent is stuck.
    for (int i = 0; i < 60 * 15 && distance(flat(a.transform().position()), {0, 0, 5}) > 0.3f;
         ++i) {
        frames(1);
        widest = std::max(widest, std::abs(a.transform().position().x));
        const Vec3 p = a.transform().position();
        // How far the agent's centre is outside the wall's rectangle on each axis, 0 when within
        // its span. At x = 11, z = 1 this gives dx = 1 and dz = 0.5, about 1.12 m from the corner.
        const float dx = std::max(std::abs(p.x) - 10, 0.0f),
                    dz = std::max(std::abs(p.z) - 0.5f, 0.0f);
        ASSERT_GT(std::sqrt(dx * dx + dz * dz), a.radius - 0.1f) << "walked into the wall";
    }
    EXPECT_LT(distance(flat(a.transform().position()), {0, 0, 5}), 0.3f);
    EXPECT_GT(widest, 10.0f) << "went round the end of the wall";
    EXPECT_LT(a.remainingDistance(), 0.3f);
    EXPECT_NEAR(a.transform().position().y, 0, 0.01f) << "feet on the floor";
}

TEST_F(NavigationTest, DestinationsSetEveryFrameFollowAMovingTarget) {
    NavMeshAgent& a = agent({-10, 0, -8});
    a.speed = 3;
    Vec3 target{-5, 0, -8};
    float previousGap = distance(a.transform().position(), target);
    int closing = 0;
    // In these 4 s the target moves 4.8 m. The agent starts 5 m behind and gains up to 1.8 m/s, so
    // it can catch up in about 3 s.
    for (int i = 0; i < 240; ++i) {
        target += Vec3{0.02f, 0, 0}; // 1.2 m/s, slower than the agent
        a.SetDestination(target);
        frames(1);
        const float gap = distance(flat(a.transform().position()), target);
        // Once the agent has caught up the gap no longer has to shrink, so the check below asks
        // for only 100 of the 240 frames.
        closing += gap < previousGap ? 1 : 0;
        previousGap = gap;
    }
    EXPECT_LT(previousGap, 1.0f);
    EXPECT_GT(closing, 100) << "kept moving toward the target rather than replanning in place";
    EXPECT_GT(a.velocity().x, 0.5f);
}

TEST_F(NavigationTest, AnAgentSentToItsOwnPositionStays) {
    NavMeshAgent& a = agent({5, 0, 5});
    a.SetDestination({12, 0, 5});
    frames(30);
    const Vec3 start = a.transform().position();
    for (int i = 0; i < 120; ++i) {
        // The destination moves along with the agent while it brakes, so leftover speed must not
        // carry it on and on. The first 120 frames may use up to 1 m for braking; the next 60 must
        // show it at rest.
        a.SetDestination(a.transform().position());
        frames(1);
    }
    EXPECT_LT(distance(a.transform().position(), start), 1.0f) << "braked where it stood";
    const Vec3 stopped = a.transform().position();
    for (int i = 0; i < 60; ++i) {
        a.SetDestination(a.transform().position());
        frames(1);
    }
    EXPECT_LT(distance(a.transform().position(), stopped), 0.02f);
    EXPECT_LT(a.velocity().length(), 0.05f);
}

TEST_F(NavigationTest, StoppingDistanceIsStoppedToggleAndRotationFollowMotion) {
    NavMeshAgent& a = agent({-10, 0, 8});
    a.stoppingDistance = 2;
    a.SetDestination({0, 0, 8});
    advance(6);
    const float gap = distance(flat(a.transform().position()), {0, 0, 8});
    // The agent should halt about 2 m short; the range leaves room for braking on either side.
    EXPECT_GT(gap, 1.5f);
    EXPECT_LT(gap, 2.6f);
    EXPECT_GT(a.transform().forward().x, 0.9f) << "faces the way it walked";

    a.SetDestination({-10, 0, 8});
    frames(20);
    a.Stop();
    // Gives the agent a second to brake, so that the 30 frames measured next show holding still,
    // not slowing down.
    frames(60);
    const Vec3 held = a.transform().position();
    frames(30);
    EXPECT_LT(distance(a.transform().position(), held), 0.01f);
    // No new SetDestination is given, so reaching the goal shows that Stop kept the destination.
    a.Resume();
    advance(6);
    EXPECT_LT(distance(flat(a.transform().position()), {-10, 0, 8}), 2.6f);
}

TEST_F(NavigationTest, OffTheMeshOrUnreachableWarnsOnceAndNeverFails) {
    LogCapture log;
    NavMeshAgent& lost = agent({0, 30, 0});
    for (int i = 0; i < 10; ++i) {
        // Each of the ten calls returns false, yet the warning may be logged only once.
        EXPECT_FALSE(lost.SetDestination({5, 0, 5}));
        frames(1);
    }
    int offMesh = 0;
    for (const LogLine& line : log.lines())
        offMesh += line.text.find("is not on a nav mesh") != std::string::npos ? 1 : 0;
    EXPECT_EQ(offMesh, 1);
    EXPECT_EQ(lost.transform().position(), (Vec3{0, 30, 0}));

    NavMeshAgent& stranded = agent({10, 0, 10});
    for (int i = 0; i < 180; ++i) {
        // Asked for again in every frame, as a chasing script would do; repeating an unreachable
        // goal must neither repeat the warning nor stop the walk to the floor's edge near x = 15.
        stranded.SetDestination({40, 0, 0});
        frames(1);
    }
    int unreachable = 0;
    for (const LogLine& line : log.lines())
        unreachable += line.text.find("cannot reach its destination") != std::string::npos;
    EXPECT_EQ(unreachable, 1);
    EXPECT_GT(stranded.transform().position().x, 13.0f) << "heads for the nearest point";
}

TEST_F(NavigationTest, InactiveAgentsDoNothingAndTimeScaleZeroFreezesThem) {
    NavMeshAgent& a = agent({-10, 0, 8});
    a.SetDestination({10, 0, 8});
    frames(30);
    a.gameObject().SetActive(false);
    const Vec3 parked = a.transform().position();
    frames(30);
    EXPECT_EQ(a.transform().position(), parked);
    a.gameObject().SetActive(true);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_FALSE(a.hasPath()) << "disabling drops the path";
    // The path was dropped with the deactivation, so the destination has to be given again before
    // the agent moves.
    a.SetDestination({10, 0, 8});
    frames(30);
    EXPECT_GT(a.transform().position().x, parked.x + 0.5f);

    Time::setTimeScale(0);
    const Vec3 frozen = a.transform().position();
    frames(30);
    EXPECT_EQ(a.transform().position(), frozen);
    Time::setTimeScale(1);
}

TEST_F(NavigationTest, APausedTimeScaleHoldsCrowdedAgentsApartFromEachOther) {
    // Two agents placed inside each other: the crowd pushes them apart whatever the step, so a
    // paused level (0.0001) must hold them as time scale 0 does.
    NavMeshAgent& a = agent({-5, 0, 5});
    NavMeshAgent& b = agent({-5.1f, 0, 5});
    frames(1);
    Time::setTimeScale(0.0001f);
    // Taken after the scale is set, and compared exactly below: at 0.0001 not even a tiny push is
    // allowed.
    const Vec3 atA = a.transform().position(), atB = b.transform().position();
    frames(30);
    EXPECT_EQ(a.transform().position(), atA);
    EXPECT_EQ(b.transform().position(), atB);
    Time::setTimeScale(1);
    frames(30);
    EXPECT_GT(distance(flat(a.transform().position()), flat(b.transform().position())),
              distance(flat(atA), flat(atB)))
        << "at full speed they part on";
}

TEST_F(NavigationTest, AnObjectPushedALittleKeepsItsPathAndOneMovedFarIsWarped) {
    NavMeshAgent& a = agent({-10, 0, 8});
    a.SetDestination({10, 0, 8});
    frames(30);
    const float before = a.transform().position().x;
    // The pushes add up to 0.6 m sideways and 0.3 m down. The agent steers toward its goal
    // meanwhile, so only part of the sideways shift is expected to remain, while the height must
    // return to the floor.
    for (int i = 0; i < 30; ++i) {
        a.transform().setLocalPosition(a.transform().localPosition() +
                                       Vec3{0, -0.01f, 0.02f}); // a body sagging and shoved
        frames(1);
    }
    EXPECT_GT(a.transform().position().x, before + 1.0f) << "still under way";
    EXPECT_GT(a.transform().position().z, 8.2f);
    EXPECT_NEAR(a.transform().position().y, 0, 0.01f) << "back on the ground";

    a.transform().setLocalPosition({8, 0, -8});
    frames(2);
    EXPECT_LT(distance(a.transform().position(), {8, 0, -8}), 0.05f);
    // The agent's own position must follow the jump as well; if it stayed behind, agent and
    // transform would disagree about where it stands.
    EXPECT_LT(distance(flat(a.nextPosition()), {8, 0, -8}), 0.05f);
    EXPECT_TRUE(a.Warp({-8, 0, -8}));
    EXPECT_LT(distance(a.transform().position(), {-8, 0, -8}), 0.01f);
    // Nothing to stand on is near a point 50 m up, so Warp reports failure.
    EXPECT_FALSE(a.Warp({0, 50, 0}));
}

TEST_F(NavigationTest, BetweenSteeringStepsAgentsMoveEveryFrameAndReportWhereTheyStand) {
    NavMeshAgent& a = agent({-10, 0, 8});
    a.SetDestination({10, 0, 8});
    frames(30);
    float x = a.transform().position().x;
    float left = a.remainingDistance();
    for (int i = 0; i < 20; ++i) {
        frames(1);
        // Asks for at least 0.02 m in every single frame. Moving only on steering steps would
        // leave some frames without progress, even if the average speed were right.
        EXPECT_GT(a.transform().position().x, x + 0.02f) << "frame " << i << " moved";
        EXPECT_LT(a.remainingDistance(), left) << "frame " << i;
        EXPECT_LT(distance(flat(a.nextPosition()), flat(a.transform().position())), 1e-3f);
        x = a.transform().position().x;
        left = a.remainingDistance();
    }
}

TEST_F(NavigationTest, AgentsSteeringRoughlyOrCarefullyPassOneAnotherApart) {
    for (bool rough : {false, true}) {
        SCOPED_TRACE(rough ? "rough" : "careful");
        passHeadOn(rough);
    }
}

TEST_F(NavigationTest, ABakeWithNothingToWalkOnKeepsTheOldMesh) {
    LogCapture log;
    GameObject& empty = world().create("empty");
    GameObject& body = world().create("crate", &empty);
    body.AddComponent<BoxCollider>();
    // A collider alone can be walked on, as the island shows. With a Rigidbody the crate is left
    // out of the bake, so nothing remains under 'empty'.
    body.AddComponent<Rigidbody>();
    EXPECT_FALSE(nav().bake(empty));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no nav mesh baked under 'empty'"));
    EXPECT_TRUE(nav().hasNavMesh());
}

TEST_F(NavigationTest, AgentsEnabledBeforeABakeAreTakenOnByIt) {
    nav().clear();
    NavMeshAgent& a = agent({-10, 0, 8});
    // Returns false because there is no mesh, but the destination is remembered: after the bake
    // the agent walks there without being told again.
    EXPECT_FALSE(a.SetDestination({-4, 0, 8}));
    EXPECT_FALSE(a.isOnNavMesh());
    ASSERT_TRUE(nav().bake(*level_));
    EXPECT_TRUE(a.isOnNavMesh());
    advance(4);
    EXPECT_LT(distance(flat(a.transform().position()), {-4, 0, 8}), 0.3f);
}

} // namespace
