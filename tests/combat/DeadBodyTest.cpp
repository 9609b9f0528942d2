/*
 * Kills level zombies on flat ground and follows what they leave behind: a body that crumples,
 * lies and sinks away, and marks on the ground under each hit. The zombie's own object and its
 * body are separate objects with separate lifetimes, so the tests hold Ref handles to see when
 * either one goes. Bodies and marks are looked up in the world again after each step, since the
 * damage call hands nothing back. Most waits are computed from the body's and the mark's own time
 * fields, so retuned durations carry over into the tests.
 */
#include "game/zombie/DeadBody.h"

#include "combat/CombatFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/zombie/EnemyScript.h"
#include "game/zombie/GroundMark.h"
#include "game/zombie/Remains.h"
#include "scenes/play/ZombieFigure.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace engine;

// The absolute value is there because q and -q are the same rotation, and the cap at 1 keeps
// rounding from pushing acos out of its domain. A dot product of 0.866 gives acos 30 degrees, so
// the rotations are 60 degrees apart.
float degreesBetween(Quat a, Quat b) {
    float d = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

// Searches depth first and returns the first match, so a name used twice yields the one met
// earliest. The root's own name is not compared, and nullptr means no descendant has the name.
GameObject* part(GameObject& root, std::string_view name) {
    for (GameObject* child : root.transform().children()) {
        if (child->name == name)
            return child;
        if (GameObject* deeper = part(*child, name))
            return deeper;
    }
    return nullptr;
}

/// Level zombies on a flat, baked square, with nothing to chase near them.
class RemainsTest : public combat_test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        groundRoot = &makeBakedGround();
        far = &world().create("far");
        far->transform().setLocalPosition({0, 0, -38});
        GameObject& w = world().create("waypoint");
        w.tag = "Waypoints";
        w.transform().setLocalPosition({0, 0, 38});
    }
    CharacterDamage& zombie(Vec3 at) {
        World::BuildScope scope(world());
        scenes::levels::ZombieSetup setup{"zombie", 0, at, 0, {}, far, nullptr};
        return *scenes::levels::buildZombie(world(), *groundRoot, setup)
                    .GetComponent<CharacterDamage>();
    }
    /// The killing shot, along `shot` through the chest.
    static void kill(CharacterDamage& z, Vec3 shot = {0, 0, -1}) {
        // The hit point is 1.2 m above the feet and 0.3 m back against the shot, on the side it
        // came from: the default shot along -z hits at z + 0.3.
        Vec3 at = z.transform().position() + Vec3{0, 1.2f, 0} - shot * 0.3f;
        z.ApplyplayerDamage(1000, shot, at, nullptr, true, false, nullptr, 0);
    }
    std::vector<DeadBody*> bodies() { return world().FindObjectsOfType<DeadBody>(); }

    GameObject* groundRoot = nullptr;
    GameObject* far = nullptr;
};

TEST_F(RemainsTest, AKilledZombieLeavesABodyThatCrumplesLiesAndSinksAway) {
    CharacterDamage& z = zombie({0, 0, 0});
    frames(1);
    // The kill destroys this object during the test; the Ref turns false then, where a plain
    // pointer would dangle.
    Ref<GameObject> figure = &z.gameObject();
    kill(z);
    frames(2);
    ASSERT_EQ(bodies().size(), 1u);
    DeadBody& body = *bodies().front();
    Ref<GameObject> remains = &body.gameObject();
    EXPECT_TRUE(body.gameObject().GetComponentsInChildren<Collider>(true).empty());
    EXPECT_EQ(body.gameObject().GetComponent<NavMeshAgent>(), nullptr);
    EXPECT_EQ(body.gameObject().GetComponent<EnemyScript>(), nullptr);
    EXPECT_FALSE(figure->GetComponentsInChildren<MeshRenderer>(true).front()->enabled())
        << "the zombie is no longer drawn: its body is";
    GameObject* pool = part(body.gameObject(), "DestroyPartical");
    ASSERT_NE(pool, nullptr) << "the blood under it stays with the body";
    EXPECT_TRUE(pool->activeInHierarchy());

    GameObject& hips = *part(body.gameObject(), "hips");
    GameObject& shin = *part(body.gameObject(), "shin.L");
    // Both baselines are read two frames after the kill, while the pose is still close to
    // standing; later they would already contain part of the fall.
    const Quat standingShin = shin.transform().localRotation();
    const float standingHips = hips.transform().position().y;
    advance(body.fallTime() * 0.45);
    EXPECT_GT(degreesBetween(shin.transform().localRotation(), standingShin), 30.0f)
        << "the knees buckle: it crumples rather than topples";
    advance(0.4);
    EXPECT_EQ(handler->enemykiled, 1) << "the kill counts as it always did";
    EXPECT_FALSE(figure);
    advance(body.fallTime());
    EXPECT_LT(hips.transform().position().y, standingHips * 0.4f);
    EXPECT_NEAR(body.transform().position().y, 0, 0.01f) << "it lies where it fell";

    // The steps so far ran past the end of the fall by 0.45 of its length plus 0.4 s, so stopping
    // 2.5 s short keeps this check inside the lying time.
    advance(body.lieTime - 2.5);
    ASSERT_TRUE(remains) << "it lies a while";
    EXPECT_FALSE(body.sinking());
    advance(2.5 + body.sinkTime * 0.5);
    ASSERT_TRUE(remains);
    // Half the sinking time has passed, yet only 0.3 of the depth is demanded, which leaves room
    // for an eased curve and for the time already overshot.
    EXPECT_LT(body.transform().position().y, -body.sinkDepth * 0.3f);
    EXPECT_LT(body.gameObject().GetComponentsInChildren<MeshRenderer>().front()->tint.a, 0.7f);
    advance(body.sinkTime * 0.5 + 0.1);
    EXPECT_FALSE(remains);
    EXPECT_EQ(handler->enemykiled, 1);
}

TEST_F(RemainsTest, ABodyFallsAwayFromTheShotThatKilledIt) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        CharacterDamage& z = zombie({side * 10, 0, 0}); // facing +z
        frames(1);
        // Copied before the kill, because the zombie is removed while its body is still falling.
        const Vec3 stood = z.transform().position();
        kill(z, {side, 0, 0});
        frames(2);
        DeadBody* body = nullptr;
        // The first round's body can still be lying 20 m away, so the right one is picked by place
        // and not by its position in the list.
        for (DeadBody* b : bodies())
            if (distance(b->transform().position(), stood) < 0.5f)
                body = b;
        ASSERT_NE(body, nullptr);
        advance(body->fallTime() + 0.2);
        Vec3 head = part(body->gameObject(), "head")->transform().position() - stood;
        // Multiplying by side folds both rounds into one check: with side -1, a head at x -0.8
        // gives 0.8.
        EXPECT_GT(head.x * side, 0.5f) << "the head lands on the far side from the shooter";
    }
}

TEST_F(RemainsTest, OnlyTheNewestBodiesStayAndEachFallsItsOwnWay) {
    constexpr int kExtra = 4;
    const int count = static_cast<int>(Remains::kBodiesKept) + kExtra;
    std::vector<CharacterDamage*> zombies;
    // Rows of 24, 2.5 m apart, keep the crowd on the ground: zombie 25 stands at x -27.5, z -6.
    for (int i = 0; i < count; ++i)
        zombies.push_back(&zombie({-30.0f + 2.5f * static_cast<float>(i % 24), 0,
                                   -10.0f + 4.0f * static_cast<float>(i / 24)}));
    frames(1);
    std::vector<Ref<GameObject>> left;
    for (CharacterDamage* z : zombies) {
        kill(*z);
        frames(2);
        DeadBody* newest = nullptr;
        // Kills are two frames apart, so the smallest age belongs to the zombie just killed, and
        // left ends up in the order of the kills.
        for (DeadBody* b : bodies())
            if (!newest || b->age() < newest->age())
                newest = b;
        ASSERT_NE(newest, nullptr);
        left.emplace_back(&newest->gameObject());
    }
    advance(3);
    EXPECT_EQ(bodies().size(), Remains::kBodiesKept);
    EXPECT_EQ(handler->enemykiled, count);
    // With four more kills than bodies kept, handles 0 to 3 must be empty and the rest alive,
    // which shows that the oldest go first.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(bool(left[static_cast<std::size_t>(i)]), i >= kExtra) << "body " << i;
    float widest = 0;
    const Quat first = left.back()->transform().rotation();
    for (DeadBody* b : bodies())
        widest = std::max(widest, degreesBetween(b->transform().rotation(), first));
    EXPECT_GT(widest, 5.0f) << "the same fall, but not the same body on the ground";
}

TEST_F(RemainsTest, EveryHitMarksTheGroundBeyondItAndOnlyTheNewestMarksStay) {
    CharacterDamage& z = zombie({0, 0, 0});
    frames(1);
    struct Shot {
        Vec3 direction;
        float nearest, furthest; // along the shot, on the ground, from under the hit
    } shots[] = {
        {{0, 0, 1}, -0.05f, 1.1f},
        {Vec3{0, -0.6f, 1}.normalized(), -0.05f, 1.7f}, // meets the ground 2 m on: held closer
        {Vec3{0, -1, 0.2f}.normalized(), -0.3f, 0.55f}, // straight down: right under it
    };
    const Vec3 hit{0, 1.2f, -0.2f};
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.direction.z);
        // A damage of 0.1 keeps the zombie standing: all 103 hits of this test add up to 10.3.
        z.ApplyplayerDamage(0.1f, s.direction, hit, nullptr, true, false, nullptr, 0);
        frames(1);
        auto marks = world().FindObjectsOfType<GroundMark>();
        ASSERT_FALSE(marks.empty());
        // Takes the last entry as the newest mark, so this depends on the search listing marks in
        // the order they were made.
        Vec3 at = marks.back()->transform().position();
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, 0.03f) << "flat on the ground, just over a road";
        EXPECT_GE(at.z - hit.z, s.nearest);
        EXPECT_LE(at.z - hit.z, s.furthest);
    }
    for (int i = 0; i < 100; ++i)
        z.ApplyplayerDamage(0.1f, {0, 0, 1}, hit, nullptr, true, false, nullptr, 0);
    frames(1);
    EXPECT_EQ(world().FindObjectsOfType<GroundMark>().size(), Remains::kMarksKept);
    EXPECT_EQ(Remains::in(world()).marks(), Remains::kMarksKept);
    EXPECT_GT(z.hitPoints, 0) << "marking changed nothing of the fight";

    const GroundMark& mark = *world().FindObjectsOfType<GroundMark>().front();
    // Halfway through the fade the alpha should be near 0.5; the wide band allows for the frames
    // already spent.
    advance(mark.stayTime + mark.fadeTime * 0.5);
    float alpha = mark.gameObject().GetComponent<MeshRenderer>()->tint.a;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f);
    advance(mark.fadeTime);
    EXPECT_TRUE(world().FindObjectsOfType<GroundMark>().empty());
}

} // namespace
