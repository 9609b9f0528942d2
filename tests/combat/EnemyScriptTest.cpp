/*
 * Stands level zombies on flat ground and checks how distance, waypoints, damage and neighbours
 * decide whether they patrol, chase, attack or die. A test places waypoints and a target, builds
 * zombies through the level scenes' own builder, then steps frames or seconds and reads the
 * script's public state. Waypoints are needed even where chasing is tested, since a zombie without
 * them stays idle with a target 3 m away. Spacing matters as well: a zombie that starts to chase
 * takes along others close to it, so independent cases stand at least 12 m apart where one of them
 * chases.
 */
#include "game/zombie/EnemyScript.h"

#include "combat/CombatFixture.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/ZombieVoice.h"
#include "scenes/content/ZombieClips.h"
#include "scenes/play/ZombieFigure.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using scenes::levels::ZombieKind;
using scenes::levels::ZombieTuning;

/// Zombies from the level scenes' figure on a flat, baked 80 m square.
class ZombieTest : public combat_test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        groundRoot = &makeBakedGround();
    }
    GameObject& waypoint(Vec3 at) {
        GameObject& w = world().create("waypoint");
        w.tag = "Waypoints";
        w.transform().setLocalPosition(at);
        return w;
    }
    GameObject& target(Vec3 at) {
        GameObject& t = world().create("target");
        t.transform().setLocalPosition(at);
        return t;
    }
    // The returned reference points into the built figure and ends with it, so tests that kill the
    // zombie keep a Ref to its object as well.
    EnemyScript& zombie(std::string name, Vec3 at, GameObject& chased, ZombieTuning tuning = {},
                        ZombieKind kind = ZombieKind::Walker) {
        World::BuildScope scope(world());
        scenes::levels::ZombieSetup setup{std::move(name), 0, at, 0, tuning, &chased, nullptr};
        setup.kind = kind;
        return *scenes::levels::buildZombie(world(), *groundRoot, setup)
                    .GetComponent<EnemyScript>();
    }
    GameObject* groundRoot = nullptr;
};

// The cases sit on and beside both limits: 10.0 with a chase radius of 10 still chases, 10.5 does
// not. With both radii at 3 a target at 3.0 is caught, so catching takes precedence over chasing.
TEST_F(ZombieTest, TheStateFollowsTheDistanceWithBothRadiiInclusive) {
    struct Case {
        float d, chase, reach;
        EnemyStates expected;
    } cases[] = {
        {10.0f, 10, 2, EnemyStates::Chasing}, {10.5f, 10, 2, EnemyStates::Patrolling},
        {2.0f, 10, 2, EnemyStates::Catch},    {3.0f, 3, 3, EnemyStates::Catch},
        {2.5f, 10, 2, EnemyStates::Chasing},
    };
    waypoint({0, 0, 30});
    std::vector<EnemyScript*> zombies;
    float row = -30;
    for (const Case& c : cases) {
        ZombieTuning tuning;
        tuning.chaseRadius = c.chase;
        tuning.catchRadius = c.reach;
        // Each case has its own target in its own row. The 12 m between rows keeps a chaser from
        // pulling the patrolling case along, and the half-metre values are exact in a float.
        zombies.push_back(&zombie("zombie", {-20, 0, row}, target({-20 + c.d, 0, row}), tuning));
        row += 12;
    }
    // Checks the setup before the first frame moves anybody; an inexact distance would make the
    // inclusive limits meaningless.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const EnemyScript& z = *zombies[i];
        ASSERT_EQ(distance(z.transform().position(), z.objectToChase->transform().position()),
                  cases[i].d);
    }
    frames(1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(zombies[i]->currentState, cases[i].expected) << "d " << cases[i].d;
}

// poseEvery is the number of frames per pose update, so 1 is full rate. The cases separate three
// levels: 1 for what can be seen near by, 4 for a distant figure in view, and 8 for one outside
// the view or past the fog.
TEST_F(ZombieTest, AZombieTheCameraCannotShowIsPosedRarely) {
    struct Case {
        Vec3 at;
        int poseEvery;
        const char* where;
    } cases[] = {
        {{0, 0, 5}, 1, "ahead, near"},
        {{0, 0, -5}, 8, "behind"},
        {{4.5f, 0, 2.1f}, 1, "to the side, its arm inside the widest screen's edge"},
        {{12, 0, -1}, 8, "at the side, well outside"},
        {{0, 0, 30}, 4, "ahead, far"},
        {{1, 0, 40}, 8, "ahead, hidden by the fog"},
    };
    engine::currentRenderSettings().fog = true;
    // An end at 35 m falls between the last two cases: the zombie at 30 m is still visible, the
    // one at 40 m is not.
    engine::currentRenderSettings().fogEnd = 35;
    waypoint({0, 0, -30});
    GameObject& player = target({0, 0, 0});
    {
        World::BuildScope scope(world());
        GameObject& eye = world().create("eye");
        eye.transform().setLocalPosition({0, 1.6f, 0});
        // The angle is set explicitly because the side cases are placed against the edge of this
        // view.
        eye.AddComponent<Camera>()->fieldOfView = 60;
    }
    std::vector<EnemyScript*> zombies;
    for (const Case& c : cases) {
        ZombieTuning tuning;
        tuning.chaseRadius = 1; // patrol, standing far apart
        zombies.push_back(&zombie("zombie", c.at, player, tuning));
    }
    frames(1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(zombies[i]->anim->poseEvery, cases[i].poseEvery) << cases[i].where;
}

// The mate stands 14 m from the player, outside its radius of 10, so only the first zombie's start
// can explain its chase. The one beyond is 5 m from the mate but 10 m from the first, which shows
// that the call is not passed on.
TEST_F(ZombieTest, ZombiesNearOneThatStartsToChaseRunWithItButNoFurther) {
    waypoint({0, 0, 35});
    GameObject& player = target({0, 0, 0});
    ZombieTuning tuning;
    tuning.chaseRadius = 10;
    EnemyScript& first = zombie("first", {9, 0, 0}, player, tuning);
    EnemyScript& mate = zombie("mate", {14, 0, 0}, player, tuning);     // 5 m from the first
    EnemyScript& beyond = zombie("beyond", {19, 0, 0}, player, tuning); // 5 m from the mate
    EnemyScript& apart = zombie("apart", {9, 0, -12}, player, tuning);  // 12 m from the first
    // Two frames leave time for the mate to respond after the first zombie has changed state,
    // whichever of them updates earlier.
    frames(2);
    EXPECT_EQ(first.currentState, EnemyStates::Chasing);
    EXPECT_EQ(mate.currentState, EnemyStates::Chasing);
    EXPECT_TRUE(mate.inPack());
    EXPECT_EQ(mate.agent->destination(), player.transform().position());
    EXPECT_FLOAT_EQ(mate.agent->speed, tuning.runSpeed);
    EXPECT_EQ(beyond.currentState, EnemyStates::Patrolling) << "a joiner rallies nobody";
    EXPECT_EQ(apart.currentState, EnemyStates::Patrolling);

    // Once near enough to notice the player itself, the mate follows the usual rules.
    mate.transform().setPosition({8, 0, 3});
    // At (8, 0, 3) the player is about 8.5 m away, inside the radius of 10, so the mate now chases
    // on its own account and leaves the pack.
    frames(1);
    EXPECT_FALSE(mate.inPack());
    // Back at 14 m it returns to patrolling although the first zombie still chases near by: it is
    // the start of a chase that rallies others, not its continuation.
    mate.transform().setPosition({14, 0, 0});
    frames(1);
    EXPECT_EQ(mate.currentState, EnemyStates::Patrolling);
}

// The kinds are compared with the walker and not with fixed numbers, so retuning is free as long
// as the order and the stated ratios hold. No frame is run, so these are the values as the builder
// leaves them.
TEST_F(ZombieTest, RunnersAreFastAndFrailBrutesSlowToughAndLarge) {
    waypoint({0, 0, 35});
    ZombieTuning tuning;
    GameObject& far = target({0, 0, -35});
    auto made = [&](ZombieKind kind, float x) -> EnemyScript& {
        return zombie("zombie", {x, 0, 0}, far, tuning, kind);
    };
    EnemyScript& walker = made(ZombieKind::Walker, -10);
    EnemyScript& runner = made(ZombieKind::Runner, 0);
    EnemyScript& brute = made(ZombieKind::Brute, 10);
    auto hp = [](EnemyScript& z) {
        return z.gameObject().GetComponent<CharacterDamage>()->hitPoints;
    };
    auto size = [](EnemyScript& z) { return z.transform().localScale().y; };
    EXPECT_FLOAT_EQ(hp(walker), tuning.hitPoints);
    EXPECT_FLOAT_EQ(walker.blowDamage, EnemyScript::kBlowDamage);
    EXPECT_LT(hp(runner), hp(walker));
    EXPECT_GT(runner.agentRunSpeed, walker.agentRunSpeed * 1.3f);
    EXPECT_GT(runner.agentWalkSpeed, walker.agentWalkSpeed);
    EXPECT_GE(hp(brute), 2 * hp(walker));
    EXPECT_LT(brute.agentRunSpeed, walker.agentRunSpeed);
    EXPECT_GT(brute.blowDamage, walker.blowDamage);
    EXPECT_GT(size(brute), size(walker) * 1.2f);
    auto groan = [](EnemyScript& z) {
        return z.gameObject().GetComponent<ZombieVoice>()->groans.front();
    };
    // Compares the first clip of each kind, so every kind needs at least one groan and may not
    // share its first with another kind.
    EXPECT_NE(groan(runner), groan(walker));
    EXPECT_NE(groan(brute), groan(walker));
    EXPECT_NE(groan(brute), groan(runner));
}

// The waypoints lie 1.9, 2.0 and 2.1 m from the zombie, around an inclusive limit of 2. The index
// moves at most one step a frame: after the first frame it is 1, although waypoint 1 is within
// reach too.
TEST_F(ZombieTest, APatrolMovesOnWithinTwoUnitsAndWrapsAfterTheLastWaypoint) {
    GameObject& w0 = waypoint({1.9f, 0, 0});
    GameObject& w1 = waypoint({0, 0, 2.0f});
    GameObject& w2 = waypoint({-2.1f, 0, 0});
    ZombieTuning still;
    still.walkSpeed = 0; // it stays where it stands while patrolling
    EnemyScript& z = zombie("zombie", {0, 0, 0}, target({30, 0, 30}), still);
    frames(1);
    ASSERT_EQ(z.FirstEnemyWaypoints.size(), 3u);
    // Pins the order of the list to the order of creation; the index checks below would mean
    // nothing otherwise.
    ASSERT_EQ(z.FirstEnemyWaypoints[2].get(), &w2);
    EXPECT_EQ(z.currentWaypoint, 1); // 1.9 away: on to the next
    EXPECT_EQ(z.agent->destination(), w1.transform().position());
    frames(1);
    EXPECT_EQ(z.currentWaypoint, 2); // exactly 2.0 away: on again
    // Several frames, so that a late or repeated advance would show.
    frames(3);
    EXPECT_EQ(z.currentWaypoint, 2); // 2.1 away: it keeps walking to it
    EXPECT_EQ(z.agent->destination(), w2.transform().position());
    // Moving the waypoint to 1.5 m releases the zombie, and index 2 wraps to 0. Only one frame may
    // follow, since waypoint 0 is also within 2 m and would be passed in the next.
    w2.transform().setLocalPosition({-1.5f, 0, 0});
    frames(1);
    EXPECT_EQ(z.currentWaypoint, 0);
    EXPECT_EQ(z.agent->destination(), w0.transform().position());
}

// The name alone selects the speeds: both names get the same tuning of 0.8 and 3.3, yet "zombie 7"
// walks at 1.5 and runs at 2.5. With a chase radius of 10, the target at 20 m gives the walking
// speed and the one at 5 m the running speed.
TEST_F(ZombieTest, ZombieSevenHasItsOwnSpeeds) {
    struct Case {
        const char* name;
        float d;
        float speed;
    } cases[] = {{"zombie 7", 20, 1.5f},
                 {"zombie 7", 5, 2.5f},
                 {"zombie 8", 20, 0.8f},
                 {"zombie 8", 5, 3.3f}};
    waypoint({0, 0, 35});
    ZombieTuning tuning;
    tuning.chaseRadius = 10;
    tuning.walkSpeed = 0.8f;
    tuning.runSpeed = 3.3f;
    std::vector<EnemyScript*> zombies;
    float row = -30;
    for (const Case& c : cases) {
        zombies.push_back(&zombie(c.name, {-25, 0, row}, target({-25 + c.d, 0, row}), tuning));
        row += 15;
    }
    frames(1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(zombies[i]->agent->speed, cases[i].speed)
            << cases[i].name << " at " << cases[i].d;
}

TEST_F(ZombieTest, ThePeriodicRefreshFreezesAllButAChaser) {
    waypoint({0, 0, 35});
    EnemyScript& patrol = zombie("patrol", {-20, 0, 0}, target({-20, 0, -30}));
    GameObject& quarry = target({20, 0, 10});
    EnemyScript& chaser = zombie("chaser", {20, 0, 0}, quarry);
    // The refresh falls between 0.25 s and 0.35 s, so the constraints are read once on either side
    // of it.
    advance(0.25);
    EXPECT_EQ(patrol.enemy->constraints, RigidbodyConstraints::None);
    advance(0.1);
    EXPECT_EQ(patrol.enemy->constraints, RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(chaser.currentState, EnemyStates::Chasing);
    EXPECT_EQ(chaser.enemy->constraints, RigidbodyConstraints::None);
    // The destination must follow a moving target on the next frame, without waiting for the
    // periodic refresh.
    quarry.transform().setLocalPosition({23, 0, 10});
    frames(1);
    EXPECT_EQ(chaser.agent->destination(), quarry.transform().position());
}

TEST_F(ZombieTest, AZombieAtExactlyZeroIsCountedOnceAndRemoved) {
    waypoint({0, 0, 35});
    EnemyScript& z = zombie("zombie", {0, 0, 0}, target({0, 0, -30}));
    CharacterDamage& damage = *z.gameObject().GetComponent<CharacterDamage>();
    Ref<GameObject> body = &z.gameObject();
    frames(1);
    // The default tuning gives 100 hit points, so this lands on zero exactly and not below it.
    damage.ApplyplayerDamage(100, {}, {}, nullptr, true, false, nullptr, 0);
    frames(2);
    EXPECT_FALSE(z.EnemyAlive);
    EXPECT_TRUE(z.DestroyPartical->activeSelf());
    // Death has a delay: at about 0.3 s the body is still there and uncounted, and by 0.4 s the
    // count and the removal have both happened.
    advance(0.3);
    EXPECT_EQ(handler->enemykiled, 0);
    EXPECT_TRUE(body);
    advance(0.1);
    EXPECT_EQ(handler->enemykiled, 1);
    EXPECT_FALSE(body);
    // A further second would expose a second count. The references z and damage are dead by now
    // and must not be used.
    advance(1);
    EXPECT_EQ(handler->enemykiled, 1);
}

TEST_F(ZombieTest, HitPointsBelowZeroWithoutZeroAreLeftToTheDamageRules) {
    waypoint({0, 0, 35});
    EnemyScript& z = zombie("zombie", {0, 0, 0}, target({0, 0, -30}));
    frames(1);
    // Written straight into the field, past ApplyplayerDamage. The script itself reacts to zero,
    // so a negative value set this way neither kills the zombie nor counts it.
    z.gameObject().GetComponent<CharacterDamage>()->hitPoints = -5;
    advance(1);
    EXPECT_TRUE(z.EnemyAlive);
    EXPECT_EQ(handler->enemykiled, 0);
}

TEST_F(ZombieTest, TheAttackClipLandsABlowOfTenEachTime) {
    waypoint({0, 0, 35});
    FPSPlayer& player = makePlayer({1, 0, 0});
    player.hitDirectionObj = world().create("hint").AddComponent<Image>();
    EnemyScript& z = zombie("zombie", {0, 0, 0}, player.gameObject());
    frames(1);
    EXPECT_EQ(z.currentState, EnemyStates::Catch);
    EXPECT_NEAR(z.transform().forward().x, 1, 1e-3); // it turned to the player at once
    // One second covers a single impact of the attack clip, taking 100 to 90; the 1.2 s further
    // down cover the next, to 80.
    advance(1);
    EXPECT_EQ(z.anim->currentState(), "attack");
    EXPECT_FLOAT_EQ(player.hitPoints, 90);
    // The player faces +z and the zombie stands on its left: the hint points left.
    EXPECT_GT(player.hitDirectionObj->color.a, 0);
    EXPECT_NEAR(player.hitDirectionObj->rotation, -90, 1);
    advance(1.2);
    EXPECT_FLOAT_EQ(player.hitPoints, 80);
}

TEST_F(ZombieTest, UpdateCheckStopsTheTurnAndTheAttack) {
    waypoint({0, 0, 35});
    FPSPlayer& player = makePlayer({1, 0, 0});
    ZombieTuning still;
    still.walkSpeed = 0; // it keeps its first patrol destination but does not walk to it
    EnemyScript& z = zombie("zombie", {0, 0, 0}, player.gameObject(), still);
    // Set before the first frame, so the zombie has not yet turned or entered Catch. With the
    // player 1 m away it would otherwise attack, and two seconds are long enough for a blow to
    // land.
    z.UpdateCheck = true;
    advance(2);
    EXPECT_EQ(z.currentState, EnemyStates::Patrolling);
    EXPECT_NEAR(z.transform().forward().z, 1, 1e-3);
    EXPECT_FLOAT_EQ(player.hitPoints, 100);
}

TEST_F(ZombieTest, ABlowCalledOutOfRangeStillHurts) {
    waypoint({0, 0, 35});
    FPSPlayer& player = makePlayer({0, 0, -30});
    EnemyScript& z = zombie("zombie", {0, 0, 0}, player.gameObject());
    frames(1);
    // Called directly with the player 30 m away: the blow checks no distance and takes its 10
    // points wherever the player is.
    z.applayDamg();
    EXPECT_FLOAT_EQ(player.hitPoints, 90);
}

TEST_F(ZombieTest, AZombieKilledInItsSwingDoesNotLandTheBlow) {
    waypoint({0, 0, 35});
    FPSPlayer& player = makePlayer({1, 0, 0});
    EnemyScript& z = zombie("zombie", {0, 0, 0}, player.gameObject());
    CharacterDamage& damage = *z.gameObject().GetComponent<CharacterDamage>();
    Ref<GameObject> body = &z.gameObject();
    frames(1);
    // Well into the first swing, short of its impact.
    for (int frame = 0; frame < 120 && !(z.anim->isInState("attack") && z.anim->stateTime() > 0.3f);
         ++frame)
        frames(1);
    // The loop above also ends after 120 frames without an attack; these two checks tell that
    // apart from a swing caught ahead of its impact.
    ASSERT_TRUE(z.anim->isInState("attack"));
    ASSERT_LT(z.anim->stateTime(), content::kAttackImpactTime);
    EXPECT_FLOAT_EQ(player.hitPoints, 100);

    // The hit points drop at once, but EnemyAlive changes only when the zombie next updates. The
    // blow therefore has to look at more than EnemyAlive to be held back in this frame.
    damage.ApplyplayerDamage(1000, {}, {}, nullptr, true, false, nullptr, 0);
    z.applayDamg(); // an impact in the very frame of the kill, before the zombie has seen it
    EXPECT_FLOAT_EQ(player.hitPoints, 100);
    // Long enough for the clip to pass its impact, short enough that the body has not been removed
    // yet.
    advance(0.3);
    // The clip passed its impact while the falling zombie was still there.
    EXPECT_TRUE(body);
    EXPECT_FALSE(z.EnemyAlive);
    EXPECT_GT(z.anim->stateTime(), content::kAttackImpactTime);
    EXPECT_FLOAT_EQ(player.hitPoints, 100);
    advance(0.5);
    EXPECT_FALSE(body);
    EXPECT_EQ(handler->enemykiled, 1);
    EXPECT_FLOAT_EQ(player.hitPoints, 100);
}

TEST_F(ZombieTest, WithoutWaypointsAZombieOnlyIdles) {
    // Must exist before the zombie's first frame, or the idle message is missed.
    LogCapture log;
    EnemyScript& z = zombie("zombie", {0, 0, 0}, target({3, 0, 0}));
    advance(1);
    EXPECT_EQ(z.currentState, EnemyStates::Patrolling);
    EXPECT_FALSE(z.agent->hasPath());
    EXPECT_EQ(z.anim->currentState(), "idle");
    // The text is matched literally, apostrophes included, so rewording the message breaks this
    // test.
    EXPECT_TRUE(log.contains("''''''''''''Enemy idle"));
    EXPECT_NEAR(z.transform().position().x, 0, 1e-3);
}

} // namespace
