/*
 * Builds small scenes of boxes, spheres and meshes and checks what the static Physics queries
 * report about them. The fixture's box() makes an object with one collider, and most tests then
 * cast along z from the origin. Expected distances follow from the shapes, since a box's near face
 * lies half its size before its centre. New objects can be queried without running a frame, but
 * one moved later is found at its new place only after a frame or Physics::SyncTransforms(). The
 * last test reads the world's debug lines instead.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PhysicsCastTest : public testing_support::EngineTest {
protected:
    // The size is the full edge length, so {2, 2, 2} at z = 5 spans z from 4 to 6.
    GameObject& box(const std::string& name, Vec3 at, Vec3 size, int layer = 0,
                    bool trigger = false) {
        GameObject& o = world().create(name);
        o.transform().setLocalPosition(at);
        o.setLayer(layer);
        auto* c = o.AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
};

TEST_F(PhysicsCastTest, RaycastReportsTheNearestColliderWithItsHitData) {
    box("near", {0, 0, 5}, {2, 2, 2});
    GameObject& far = box("far", {0, 0, 10}, {2, 2, 2});
    // Only the far box has a body, so one scene covers both an empty and a filled hit.rigidbody.
    auto* body = far.AddComponent<Rigidbody>();
    body->isKinematic = true;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject().name, "near");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(hit.rigidbody);

    // From z = 7 the near box is behind the ray, and the far one is met at its face, z = 9.
    ASSERT_TRUE(Physics::Raycast({0, 0, 7}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject().name, "far");
    EXPECT_EQ(hit.rigidbody.get(), body);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.5f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
    // Linecast takes an end point, not a direction: z = 4.5 lies past the near face at 4, z = 3.5
    // short of it.
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 4.5f}, hit));
    EXPECT_EQ(hit.gameObject().name, "near");
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3.5f}, hit));
}

TEST_F(PhysicsCastTest, LayerMasksChooseWhatIsHit) {
    box("enemy", {0, 0, 5}, {2, 2, 2}, 13);
    box("wall", {0, 0, 10}, {2, 2, 2}, 0);
    // Stands in front of the other two, so the enemy is hit only if the default mask skips this
    // layer.
    box("ignored", {0, 0, 2}, {1, 1, 1}, 2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject().name, "enemy") << "layer 2 is left out by default";
    // A mask has one bit per layer; 1 << 0 passes over the enemy on layer 13 and reaches the wall
    // behind it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 0));
    EXPECT_EQ(hit.gameObject().name, "wall");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers));
    EXPECT_EQ(hit.gameObject().name, "ignored");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 5));
}

TEST_F(PhysicsCastTest, TriggersAreHitOnlyWhenAsked) {
    box("zone", {0, 0, 3}, {2, 2, 2}, 0, true);
    box("wall", {0, 0, 8}, {2, 2, 2});
    struct Case {
        QueryTriggerInteraction query;
        bool globalHits;
        const char* expected;
    };
    // The explicit modes are paired with the opposite global setting, so a query that wrongly
    // followed the global would name the other box. UseGlobal is tried with both values.
    const Case cases[] = {
        {QueryTriggerInteraction::Collide, false, "zone"},
        {QueryTriggerInteraction::Ignore, true, "wall"},
        {QueryTriggerInteraction::UseGlobal, true, "zone"},
        {QueryTriggerInteraction::UseGlobal, false, "wall"},
    };
    for (const Case& c : cases) {
        Physics::setQueriesHitTriggers(c.globalHits);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers, c.query));
        EXPECT_EQ(hit.gameObject().name, c.expected);
        // The sphere lies wholly inside the zone (z 2 to 4) and clear of the wall (z 7 to 9), so
        // the list holds one collider exactly when triggers count.
        std::vector<Collider*> inside =
            Physics::OverlapSphere({0, 0, 3}, 0.5f, Physics::kAllLayers, c.query);
        EXPECT_EQ(inside.size(), std::string(c.expected) == "zone" ? 1u : 0u);
    }
}

TEST_F(PhysicsCastTest, RaycastAllListsEachColliderOnceNearestFirst) {
    // Created before "a" although it stands farther off, so creation order cannot pass for
    // distance order.
    box("b", {0, 0, 6}, {1, 1, 1});
    box("a", {0, 0, 3}, {1, 1, 1});
    box("c", {0, 0, 9}, {1, 1, 1}, 13);
    MeshBuilder mb;
    // Both boxes belong to one mesh; placed at z = 12, their near faces are at 11.5 and 13.5, yet
    // one hit is expected.
    mb.box({0, 0, 0}, {1, 1, 1}, Color{}).box({0, 0, 2}, {1, 1, 1}, Color{});
    GameObject& m = world().create("mesh");
    m.transform().setLocalPosition({0, 0, 12});
    m.AddComponent<MeshCollider>()->sharedMesh = mb.build("two boxes");

    // The inverted bit admits every layer but 13, which drops "c" from the list.
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, ~(1 << 13));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject().name, "a");
    EXPECT_EQ(hits[1].gameObject().name, "b");
    EXPECT_EQ(hits[2].gameObject().name, "mesh");
    EXPECT_NEAR(hits[2].distance, 11.5f, 1e-3f)
        << "a mesh crossed twice is reported at its nearest";
}

TEST_F(PhysicsCastTest, SphereCastHitsBesideTheLineButNotWhatItStartsIn) {
    // Spans x from 0.3 to 1.3, so a ray at x = 0 misses it while a sphere of radius 0.5 touches
    // its edge. Contact comes when the centre is sqrt(0.25 - 0.09) = 0.4 before the face at z =
    // 4.5, a distance of about 4.1.
    box("side", {0.8f, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject().name, "side");
    EXPECT_GT(hit.distance, 3.5f);
    EXPECT_LT(hit.distance, 4.5f);
    EXPECT_FALSE(Physics::SphereCast({0.8f, 0, 5}, 0.2f, {0, 0, 1}, hit, 10))
        << "a cast that starts inside a collider does not report it";
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 3));
}

TEST_F(PhysicsCastTest, OverlapSphereFindsTouchingCollidersByMask) {
    box("close", {1, 0, 0}, {1, 1, 1}, 13);
    box("closeOther", {-1, 0, 0}, {1, 1, 1}, 0);
    box("away", {5, 0, 0}, {1, 1, 1}, 13);
    GameObject& ball = world().create("ball");
    ball.transform().setLocalPosition({0, 1.2f, 0});
    // The ball's lowest point is y = 0.7, inside a query radius of 1 but outside 0.4. The two
    // close boxes begin 0.5 from the origin, so the small query finds nothing.
    ball.AddComponent<SphereCollider>()->radius = 0.5f;

    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 3u);
    std::vector<Collider*> enemies = Physics::OverlapSphere({0, 0, 0}, 1.0f, 1 << 13);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->name(), "close");
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.4f).empty());
}

TEST_F(PhysicsCastTest, CastsFollowTransformsAndSkipDisabledColliders) {
    GameObject& o = box("mover", {0, 0, 5}, {1, 1, 1});
    frames(1);
    o.transform().setLocalPosition({0, 0, 20});
    // The limit of 10 can only reach the old place at z = 5, so a hit proves that the move has not
    // been taken over yet.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10)) << "not read before a sync";
    frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    o.transform().setLocalScale({1, 1, 4});
    // Takes over the new scale without a frame. Four times the depth gives a half depth of 2, so
    // the near face moves from 19.5 to 18.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 18.0f, 1e-3f) << "the scale is part of the shape";

    o.GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    o.GetComponent<BoxCollider>()->setEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    o.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // Made active again first, so that the final miss is due to Destroy and not to the inactive
    // state.
    o.SetActive(true);
    world().Destroy(o);
    frames(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsCastTest, MeshCollidersAreHitFromTheirFrontOnly) {
    MeshBuilder mb;
    // The corner order decides which side is the front: the cross product of the first two edges
    // points to +y, so the floor faces up.
    mb.quad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, Color{});
    GameObject& floor = world().create("floor");
    floor.transform().setLocalPosition({0, -1, 0});
    floor.AddComponent<MeshCollider>()->sharedMesh = mb.build("floor");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({1, -3, 1}, {0, 1, 0}, hit));
}

} // namespace

namespace {

TEST_F(PhysicsCastTest, TheDebugViewDrawsWireframesOnlyWhenOn) {
    box("crate", {0, 0, 0}, {1, 1, 1});
    box("zone", {5, 0, 0}, {1, 1, 1}, 0, true);
    PhysicsWorld& physics = engine().system<PhysicsWorld>();
    EXPECT_TRUE(physics.debugLines().empty());
    physics.debugView = true;
    std::vector<DebugLine> lines = physics.debugLines();
    EXPECT_EQ(lines.size(), 24u) << "two boxes, twelve edges each";
    int green = 0;
    for (const DebugLine& l : lines)
        green += l.color.g > 0.8f && l.a.x > 4 ? 1 : 0;
    EXPECT_EQ(green, 12) << "the trigger in its own colour";
}

} // namespace
