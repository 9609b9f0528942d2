/*
 * Turns the contact manifolds left by a physics step into enter and exit calls on components. One
 * pass records the penetrating pairs that involve a trigger in the shared contact record. The next
 * closes the step there and delivers the pairs that ended, then those that began, to both sides of
 * each pair. Collecting has to come first, once the step has filled the manifolds.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

// ---------------------------------------------------------------- triggers

void PhysicsWorld::Impl::collectTriggerContacts() {
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (!isTrigger(a) && !isTrigger(b))
            continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            // Bullet also keeps points for shapes that are close but apart. Only a negative
            // distance is an overlap: -0.01 is recorded, 0 is not.
            if (point.getDistance() >= 0)
                continue;
            ColliderEntry* ca = colliderOf(a, point.m_index0);
            ColliderEntry* cb = colliderOf(b, point.m_index1);
            if (ca && cb)
                contacts.seen(*ca->collider, *cb->collider);
        }
    }
}

void PhysicsWorld::Impl::dispatchTriggers() {
    std::vector<TriggerContacts::Contact> began, ended;
    contacts.finishStep(began, ended);
    for (const auto& c : ended)
        deliverPair(c, false);
    for (const auto& c : began)
        deliverPair(c, true);
}

void PhysicsWorld::Impl::deliverPair(const TriggerContacts::Contact& c, bool enter) {
    // A handler run for an earlier pair may have destroyed either collider, so the refs are tested
    // before the raw references are taken.
    if (!c.refA || !c.refB)
        return;
    deliver(*c.refA.get(), *c.refB.get(), enter);
    // Tested again because the first side's handlers may have destroyed one of the two.
    if (c.refA && c.refB)
        deliver(*c.refB.get(), *c.refA.get(), enter);
}

void PhysicsWorld::Impl::deliver(Collider& self, Collider& other, bool enter) {
    std::vector<GameObject*> targets{&self.gameObject()};
    // A collider on a child of the body's object notifies both objects; when they are the same
    // object it is notified once.
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets.push_back(&rb->gameObject());
    const char* hook = enter ? "OnTriggerEnter" : "OnTriggerExit";
    Ref<Collider> otherRef(other);
    for (GameObject* g : targets) {
        if (!g->activeInHierarchy())
            continue;
        for (Component* c : g->GetComponents<Component>()) {
            // `other` is a plain reference that a handler may leave dangling, so the tracking ref
            // is checked before each call.
            if (!otherRef)
                return;
            g->world().guard(*c, hook, [&] {
                if (enter)
                    c->OnTriggerEnter(other);
                else
                    c->OnTriggerExit(other);
            });
        }
    }
}

} // namespace engine
