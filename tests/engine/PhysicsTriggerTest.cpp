/*
 * Checks when trigger enter and exit messages are sent, to which components, and which object they
 * name. TriggerLog counts the messages, and the fixture puts it on a box-shaped zone and on a
 * kinematic ball that walk() moves through it. Messages for movement come while frames run, so
 * walk() runs one after each step, but disabling or deactivating a collider inside the zone ends
 * the contact at once. A contact needs a body or a character controller on one side; two plain
 * colliders send nothing.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Counts the trigger messages its object receives and whom they name.
class TriggerLog : public Component {
public:
    static constexpr const char* kTypeName = "TriggerLog";
    static void reflect(TypeBuilder<TriggerLog>& t) { t.extends<Component>(); }
    int enters = 0;
    int exits = 0;
    std::string lastOther;
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        lastOther = other.name();
    }
    void OnTriggerExit(Collider& other) override {
        ++exits;
        lastOther = other.name();
    }
};

class PhysicsTriggerTest : public testing_support::EngineTest {
protected:
    GameObject& zone(Vec3 at) {
        GameObject& o = world().create("zone");
        o.transform().setLocalPosition(at);
        auto* c = o.AddComponent<BoxCollider>();
        c->size = {2, 2, 2};
        c->isTrigger = true;
        // Two logs on one object show that a message reaches each component and not just the first
        // found.
        o.AddComponent<TriggerLog>();
        o.AddComponent<TriggerLog>();
        return o;
    }
    /// A kinematic ball moved by its transform, as an agent moves a zombie.
    GameObject& ball(Vec3 at) {
        GameObject& o = world().create("ball");
        o.transform().setLocalPosition(at);
        o.AddComponent<SphereCollider>()->radius = 0.25f;
        // Without a body the ball would be plain scenery and set off no trigger.
        o.AddComponent<Rigidbody>()->isKinematic = true;
        o.AddComponent<TriggerLog>();
        return o;
    }
    void walk(GameObject& o, Vec3 step, int count) {
        for (int i = 0; i < count; ++i) {
            // Steps of 0.1 are small against the zone's width of 2, so the ball is seen inside for
            // many frames and cannot jump across.
            o.transform().setLocalPosition(o.transform().localPosition() + step);
            frames(1);
        }
    }
    static std::vector<TriggerLog*> logs(GameObject& o) { return o.GetComponents<TriggerLog>(); }
};

TEST_F(PhysicsTriggerTest, EnterAndExitReachEveryComponentOfBothObjectsOncePerContact) {
    GameObject& z = zone({0, 0, 0});
    GameObject& b = ball({-3, 0, 0});
    // Goes from x = -3 to 3. With a radius of 0.25 it touches the zone between -1.25 and 1.25, one
    // unbroken contact.
    walk(b, {0.1f, 0, 0}, 60); // through the zone and out the far side
    for (TriggerLog* log : logs(z)) {
        EXPECT_EQ(log->enters, 1);
        EXPECT_EQ(log->exits, 1);
        EXPECT_EQ(log->lastOther, "ball");
    }
    EXPECT_EQ(logs(b)[0]->enters, 1);
    EXPECT_EQ(logs(b)[0]->exits, 1);
    EXPECT_EQ(logs(b)[0]->lastOther, "zone");

    walk(b, {-0.1f, 0, 0}, 60); // and back: a second contact
    EXPECT_EQ(logs(z)[0]->enters, 2);
    EXPECT_EQ(logs(z)[0]->exits, 2);
}

TEST_F(PhysicsTriggerTest, DisablingOrDestroyingAColliderInsideEndsTheContact) {
    GameObject& z = zone({0, 0, 0});
    GameObject& b = ball({0, 0, 0});
    frames(3);
    ASSERT_EQ(logs(z)[0]->enters, 1);

    b.GetComponent<SphereCollider>()->setEnabled(false);
    // Read before any frame runs: the exit is sent from within setEnabled(). The check after three
    // more frames shows that it is not sent twice.
    EXPECT_EQ(logs(z)[0]->exits, 1);
    frames(3);
    EXPECT_EQ(logs(z)[0]->exits, 1);
    b.GetComponent<SphereCollider>()->setEnabled(true);
    frames(2);
    EXPECT_EQ(logs(z)[0]->enters, 2);

    b.SetActive(false);
    EXPECT_EQ(logs(z)[0]->exits, 2);
    // The one exit counted here is from disabling the collider earlier; deactivating the object
    // adds none to its own log, although the zone's log does count it.
    EXPECT_EQ(logs(b)[0]->exits, 1) << "an inactive object hears nothing";
    b.SetActive(true);
    frames(2);
    EXPECT_EQ(logs(z)[0]->enters, 3);

    // From here on only the zone's logs are read, as the ball's components go with it. The exit
    // still carries the ball's name.
    world().Destroy(b);
    frames(1);
    EXPECT_EQ(logs(z)[0]->exits, 3);
    EXPECT_EQ(logs(z)[0]->lastOther, "ball");
    frames(3);
    EXPECT_EQ(logs(z)[0]->enters, 3);
}

TEST_F(PhysicsTriggerTest, SceneryWithoutABodyNeverTriggers) {
    GameObject& z = zone({0, 0, 0});
    GameObject& crate = world().create("crate");
    crate.AddComponent<BoxCollider>();
    GameObject& loose = world().create("loose");
    // Spans x from 0.2 to 0.8, inside the zone, so only the lack of a body keeps it silent.
    loose.transform().setLocalPosition({0.5f, 0, 0});
    loose.AddComponent<SphereCollider>()->radius = 0.3f;
    frames(5);
    EXPECT_EQ(logs(z)[0]->enters, 0);
    crate.transform().setLocalPosition({0.3f, 0, 0}); // moved by code, still no body
    frames(3);
    EXPECT_EQ(logs(z)[0]->enters, 0);
}

TEST_F(PhysicsTriggerTest, ChildCollidersReportToTheirBody) {
    GameObject& z = zone({0, 0, 0});
    // The root's own sphere passes at z = 3 while the zone ends at z = 1, so it makes no contact
    // itself.
    GameObject& root = ball({-3, 0, 3});
    GameObject& hand = world().create("hand", &root);
    // The offset is relative to the root, which puts the hand at z = 0, in line with the zone.
    hand.transform().setLocalPosition({0, 0, -3});
    hand.AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    walk(root, {0.1f, 0, 0}, 30);
    EXPECT_EQ(logs(z)[0]->enters, 1);
    // The message names the object that holds the collider, not the one that holds the body.
    EXPECT_EQ(logs(z)[0]->lastOther, "hand");
    EXPECT_EQ(logs(root)[0]->enters, 1) << "the body's object hears of its part's contact";
}

TEST_F(PhysicsTriggerTest, ACharacterControllerWalkingInEnters) {
    GameObject& z = zone({0, 1, 0});
    GameObject& player = world().create("player");
    player.transform().setLocalPosition({-4, 1, 0});
    // The controller stands in for a body: the player has no Rigidbody, yet it must set off the
    // trigger.
    auto* cc = player.AddComponent<CharacterController>();
    cc->height = 1.8f;
    cc->radius = 0.4f;
    for (int i = 0; i < 40; ++i) {
        cc->Move({0.1f, 0, 0});
        frames(1);
    }
    EXPECT_EQ(logs(z)[0]->enters, 1);
    EXPECT_EQ(logs(z)[0]->lastOther, "player");
}

TEST_F(PhysicsTriggerTest, NothingIsReportedWhileTimeStands) {
    GameObject& z = zone({0, 0, 0});
    // Stopped before the ball is made, so no frame with running time sees the overlap.
    Time::setTimeScale(0);
    ball({0, 0, 0});
    frames(10);
    EXPECT_EQ(logs(z)[0]->enters, 0);
    // The overlap is still there when time runs again, so its enter is reported now, and once.
    Time::setTimeScale(1);
    frames(3);
    EXPECT_EQ(logs(z)[0]->enters, 1);
}

} // namespace
