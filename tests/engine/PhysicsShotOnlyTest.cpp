// Shot-only colliders, as a horde's capsules use them: every query still finds them where their
// objects stand now, nearest first beside ordinary colliders, while the broadphase pairs them
// with nothing, so they enter no trigger and stop no falling body.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Counts the trigger messages its object receives.
class EnterCount : public Component {
public:
    static constexpr const char* kTypeName = "EnterCount";
    static void reflect(TypeBuilder<EnterCount>& t) { t.extends<Component>(); }
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

class PhysicsShotOnlyTest : public testing_support::EngineTest {
protected:
    /// A zombie's body: kinematic, a standing capsule, moved by its transform.
    GameObject& figure(const std::string& name, Vec3 at,
                       CollisionGroup group = CollisionGroup::ShotOnly) {
        GameObject& o = world().create(name);
        o.transform().setLocalPosition(at);
        o.AddComponent<Rigidbody>()->isKinematic = true;
        auto* c = o.AddComponent<CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 1.8f;
        c->center = {0, 0.9f, 0};
        c->group = group;
        return o;
    }
    GameObject& wall(Vec3 at) {
        GameObject& o = world().create("wall");
        o.transform().setLocalPosition(at);
        o.AddComponent<BoxCollider>()->size = {4, 4, 0.2f};
        return o;
    }
    static std::string hitName(Vec3 from, Vec3 dir) {
        RaycastHit hit;
        return Physics::Raycast(from, dir, hit) ? hit.gameObject().name : "";
    }
};

TEST_F(PhysicsShotOnlyTest, EveryQueryFindsTheNearestWhereItStandsNow) {
    // A packed crowd, overlapping each other as a gathered horde does.
    for (int i = 0; i < 12; ++i)
        figure("z" + std::to_string(i), {0.3f * float(i % 4), 0, 6 + 0.3f * float(i / 4)});
    wall({0, 0, 10});
    GameObject& lone = figure("lone", {0, 0, 14});
    frames(2);
    EXPECT_EQ(hitName({0, 1, 0}, {0, 0, 1}), "z0") << "nearer than the wall";
    EXPECT_EQ(hitName({0, 1, 12}, {0, 0, -1}), "wall") << "the wall is nearer from behind";

    std::vector<RaycastHit> all = Physics::RaycastAll({0, 1, 0}, {0, 0, 1});
    ASSERT_GE(all.size(), 5u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.distance < b.distance;
    }));
    EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                            [](const auto& h) { return h.gameObject().name == "wall"; }));
    EXPECT_EQ(all.back().gameObject().name, "lone");

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 1, 12}, 0.2f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject().name, "lone");
    EXPECT_EQ(hit.rigidbody->gameObject().name, "lone");
    std::vector<Collider*> blast = Physics::OverlapSphere({0, 1, 14}, 1);
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_EQ(blast[0]->gameObject().name, "lone");

    // Moved by its transform, it is found where it went, and no longer where it was.
    lone.transform().setLocalPosition({3, 0, 14});
    frames(1);
    EXPECT_EQ(hitName({3, 1, 12}, {0, 0, 1}), "lone");
    EXPECT_EQ(hitName({0, 1, 12}, {0, 0, 1}), "");
    world().Destroy(lone);
    frames(1);
    EXPECT_EQ(hitName({3, 1, 12}, {0, 0, 1}), "");
}

TEST_F(PhysicsShotOnlyTest, AWalkingPlayerIsStillStoppedByOne) {
    figure("z", {0, 0, 3});
    GameObject& player = world().create("player");
    player.transform().setLocalPosition({0, 1, 0});
    auto* cc = player.AddComponent<CharacterController>();
    cc->height = 1.8f;
    cc->radius = 0.4f;
    for (int i = 0; i < 40; ++i) {
        cc->Move({0, 0, 0.1f});
        frames(1);
    }
    EXPECT_LT(player.transform().position().z, 2.3f);
}

TEST_F(PhysicsShotOnlyTest, PairsWithNothingWhileSolidOnesDo) {
    struct Case {
        CollisionGroup group;
        bool pairs;
    } cases[] = {{CollisionGroup::ShotOnly, false}, {CollisionGroup::Solid, true}};
    for (const Case& c : cases) {
        GameObject& zone = world().create("zone");
        auto* box = zone.AddComponent<BoxCollider>();
        box->size = {3, 3, 3};
        box->isTrigger = true;
        auto* log = zone.AddComponent<EnterCount>();
        GameObject& z = figure("z", {0, -0.5f, 0}, c.group);
        // A crate dropped on another's head, away from the zone.
        GameObject& under = figure("under", {6, 0, 0}, c.group);
        GameObject& crate = world().create("crate");
        crate.transform().setLocalPosition({6, 2.5f, 0});
        crate.AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
        crate.AddComponent<Rigidbody>();
        frames(60);
        EXPECT_EQ(log->enters > 0, c.pairs) << int(c.group);
        EXPECT_EQ(crate.transform().position().y > 1.0f, c.pairs) << int(c.group);
        world().Destroy(zone);
        world().Destroy(z);
        world().Destroy(under);
        world().Destroy(crate);
        frames(1);
    }
}

TEST_F(PhysicsShotOnlyTest, ChangingTheGroupOrLettingTheBodyFallTakesEffect) {
    GameObject& zone = world().create("zone");
    auto* box = zone.AddComponent<BoxCollider>();
    box->size = {3, 3, 3};
    box->isTrigger = true;
    auto* log = zone.AddComponent<EnterCount>();
    GameObject& z = figure("z", {0, -0.5f, 0});
    frames(3);
    EXPECT_EQ(log->enters, 0);
    z.GetComponent<CapsuleCollider>()->group = CollisionGroup::Solid;
    frames(3);
    EXPECT_EQ(log->enters, 1);

    // A dynamic body is simulated whatever its colliders' group: it falls, and shots find it.
    GameObject& falling = figure("falling", {5, 5, 0});
    falling.GetComponent<Rigidbody>()->isKinematic = false;
    frames(30);
    EXPECT_LT(falling.transform().position().y, 4.5f);
    EXPECT_EQ(hitName({5, falling.transform().position().y + 0.9f, -3}, {0, 0, 1}), "falling");
}

} // namespace
