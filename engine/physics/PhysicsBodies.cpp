/*
 * Keeps Bullet's collision objects in step with the game's colliders and rigidbodies. When an
 * object has a Rigidbody, its solid colliders, apart from meshes and controllers, are joined into
 * one compound body; colliders left out of it become standalone collision objects. Enable and
 * disable events update the entries and rebuild the Bullet side from them. syncObject then pushes
 * moved transforms and changed fields into Bullet, and writeBack copies solver results out. The
 * pose kept in `written` links the two, since it tells a move made by the game from one made by
 * the solver.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>

namespace engine {

namespace {

// A body frozen on all axes cannot respond to anything, so it is handled as kinematic and gets no
// mass.
bool effectivelyKinematic(const Rigidbody& rb) {
    return rb.isKinematic || rb.constraints == RigidbodyConstraints::FreezeAll;
}

// Gives 0 for a frozen axis and 1 for a free one, to be multiplied into velocities. With only y
// frozen the result is (1, 0, 1), which turns (3, -5, 2) into (3, 0, 2).
btVector3 axisFactors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return {hasFlag(c, x) ? 0.0f : 1.0f, hasFlag(c, y) ? 0.0f : 1.0f, hasFlag(c, z) ? 0.0f : 1.0f};
}

/// Bullet's damping is the fraction of velocity lost per second.
float dampingFor(float drag) {
    // Bullet scales velocity by (1 - damping)^dt, so this makes speed decay as e^(-drag * dt).
    // Drag 0 gives damping 0 and drag 1 gives about 0.632. Negative drag counts as 0, which keeps
    // the result from 0 up to 1.
    return 1.0f - std::exp(-std::max(0.0f, drag));
}

} // namespace

// ---------------------------------------------------------------- entries

ObjectPhysics& PhysicsWorld::Impl::objectFor(GameObject& g) {
    // The map owns the entry and `ordered` keeps a plain pointer to it in order of creation. The
    // entry lives on the heap, so that pointer survives a rehash, but both containers must be
    // changed together.
    auto& slot = objects[&g];
    if (!slot) {
        slot = std::make_unique<ObjectPhysics>();
        slot->object = &g;
        ordered.push_back(slot.get());
    }
    return *slot;
}

// Rebuilds an object that still has a collider or a Rigidbody and forgets it otherwise. In the
// second case `o` is destroyed, so callers must not touch it after this returns. The map entry
// goes last because it owns `o`.
void PhysicsWorld::Impl::refresh(ObjectPhysics& o) {
    if (!o.colliders.empty() || o.rigidbody) {
        rebuild(o);
        return;
    }
    teardown(o);
    std::erase(ordered, &o);
    objects.erase(o.object);
}

ColliderEntry* PhysicsWorld::Impl::entryOf(const Collider& c) const {
    auto it = colliderIndex.find(&c);
    return it == colliderIndex.end() ? nullptr : it->second;
}

// Null unless this very Rigidbody drives its object; a second one on the same object finds nothing
// here.
ObjectPhysics* PhysicsWorld::Impl::bodyOf(const Rigidbody& rb) const {
    auto it = objects.find(&rb.gameObject());
    return it != objects.end() && it->second->rigidbody == &rb ? it->second.get() : nullptr;
}

// Removes the Bullet side but keeps the entries, so that rebuild can start from them. Bullet holds
// plain pointers, which sets the order: objects leave their world before they are freed, and
// shapes go after whatever uses them.
void PhysicsWorld::Impl::teardown(ObjectPhysics& o) {
    if (o.body) {
        removeBody(o);
        o.body.reset();
    }
    o.compound.reset();
    for (auto& e : o.colliders) {
        if (e->object) {
            worldOf(*e).removeCollisionObject(e->object.get());
            e->object.reset();
        }
        e->shape.reset();
        e->keepAlive.reset();
        e->inBody = false;
    }
}

void PhysicsWorld::Impl::rebuild(ObjectPhysics& o) {
    // Read before teardown destroys the body, so that a rebuild does not stop a moving object.
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (o.dynamic()) {
        linear = o.body->getLinearVelocity();
        angular = o.body->getAngularVelocity();
    }
    teardown(o);
    o.layer = o.object->layer();
    // The nearest active Rigidbody, starting at the object itself and going up through its
    // parents, is the one that hits on these colliders report. It stays null when there is none.
    o.attached = nullptr;
    for (GameObject* g = o.object; g; g = g->transform().parent())
        if (auto* rb = g->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) {
            o.attached = rb;
            break;
        }
    for (auto& e : o.colliders) {
        // These values are snapshots. needsRebuild compares them with the live collider to notice
        // edits.
        e->built = e->collider->shape();
        e->trigger = e->collider->isTrigger;
        // needsRebuild repeats this condition; the two must stay the same, or an object would be
        // rebuilt on each sync.
        e->shotOnly =
            e->collider->group == CollisionGroup::ShotOnly && !e->trigger && !e->controller;
        BulletShapes::Made made = shapes.make(e->built, o.object->name.c_str());
        e->shape = std::move(made.shape);
        e->keepAlive = std::move(made.keepAlive);
        if (e->shape)
            e->shape->setUserPointer(e.get());
        // Decides between the compound and a standalone object. A body with a box and a trigger
        // sphere gets a compound with one child, the box, and a separate object for the sphere.
        e->inBody = o.rigidbody && e->shape && !e->trigger && !e->controller &&
                    e->built.kind != ColliderShape::Kind::Mesh;
    }
    if (o.rigidbody)
        buildBody(o, linear, angular);
    // A collider for which no shape could be made gets no Bullet object at all.
    for (auto& e : o.colliders)
        if (!e->inBody && e->shape)
            buildStandalone(*e);
}

void PhysicsWorld::Impl::buildBody(ObjectPhysics& o, const btVector3& linear,
                                   const btVector3& angular) {
    o.compound = std::make_unique<btCompoundShape>(false);
    // The children are offset by their centers, not the body. The body's origin therefore stays at
    // the object's position, and writeBack can copy it without a correction.
    for (auto& e : o.colliders)
        if (e->inBody)
            o.compound->addChildShape(
                btTransform(btQuaternion::getIdentity(), toBt(e->built.center)), e->shape.get());
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, o.compound.get());
    o.body = std::make_unique<btRigidBody>(info);
    // The user index says what the user pointer refers to: an ObjectPhysics for a body, a
    // ColliderEntry for a standalone collider. Code that casts the pointer relies on the two being
    // set together.
    o.body->setUserPointer(&o);
    o.body->setUserIndex(kBodyObject);
    const Pose pose = objectPose(o);
    o.body->setWorldTransform(toBt(pose.position, pose.rotation));
    // Bullet derives a kinematic body's velocity from the gap between these two transforms. Were
    // they different, a new body would seem to have rushed in from the origin.
    o.body->setInterpolationWorldTransform(o.body->getWorldTransform());
    o.written = pose;
    // Made massless, so it enters the world kinematic; the body's fields then take over.
    o.body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // `applied` records what the body has been given. It must agree with the kinematic flag,
    // because applyBodyState compares against it to decide whether the body has to be removed and
    // added again.
    o.applied = {};
    o.applied.kinematic = true;
    // Must come before applyBodyState, which takes the body out of its world when it turns
    // dynamic.
    addBody(o);
    applyBodyState(o);
    // The old velocities go in last, once mass and factors are set. The factors drop motion along
    // axes that are now frozen.
    if (o.dynamic()) {
        o.body->setLinearVelocity(linear * o.body->getLinearFactor());
        o.body->setAngularVelocity(angular * o.body->getAngularFactor());
    }
}

// True when the body has at least one part, all its parts are shot-only and it is not dynamic. A
// single ordinary part makes it false, and so does an empty compound. The answer depends on the
// collision flags, so these must be up to date.
bool PhysicsWorld::Impl::shotOnlyBody(const ObjectPhysics& o) {
    bool any = false;
    for (const auto& e : o.colliders) {
        if (!e->inBody)
            continue;
        if (!e->shotOnly)
            return false;
        any = true;
    }
    return any && o.body->isStaticOrKinematicObject();
}

// Chooses both the world and the filter group from the body's present flags. A change between
// kinematic and dynamic therefore needs removeBody first and addBody afterwards.
void PhysicsWorld::Impl::addBody(ObjectPhysics& o) {
    btRigidBody& b = *o.body;
    o.bodyShotOnly = shotOnlyBody(o);
    if (o.bodyShotOnly) {
        queryOnly.addCollisionObject(&b, kStillBodyGroup, btBroadphaseProxy::AllFilter);
        return;
    }
    const int group =
        b.isStaticOrKinematicObject() ? kStillBodyGroup : btBroadphaseProxy::DefaultFilter;
    world.addRigidBody(&b, group, btBroadphaseProxy::AllFilter);
}

// Goes by the choice recorded in addBody rather than working it out again: flags may have changed
// since, and the body must leave the world it was put into.
void PhysicsWorld::Impl::removeBody(ObjectPhysics& o) {
    if (o.bodyShotOnly)
        queryOnly.removeCollisionObject(o.body.get());
    else
        world.removeRigidBody(o.body.get());
    o.bodyShotOnly = false;
}

// Makes the separate object for a collider outside the compound: static by default, kinematic for
// a controller, and without contact response for a trigger, which is detected but pushes nothing.
void PhysicsWorld::Impl::buildStandalone(ColliderEntry& e) {
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    e.object->setUserPointer(&e);
    e.object->setUserIndex(kStandaloneCollider);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (e.controller)
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (e.trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    // Triggers and controllers must keep being tested while nothing else moves.
    if (e.trigger || e.controller)
        e.object->setActivationState(DISABLE_DEACTIVATION);
    e.pose = colliderPose(e, objectPose(*e.owner));
    e.object->setWorldTransform(toBt(e.pose.position, e.pose.rotation));
    // Solid scenery moves only when placed, like a still body, and never pairs with one.
    const bool still = !e.trigger && !e.owner->rigidbody;
    worldOf(e).addCollisionObject(e.object.get(),
                                  btBroadphaseProxy::DefaultFilter | (still ? kStillBodyGroup : 0),
                                  btBroadphaseProxy::AllFilter);
}

// Switches the body between kinematic and dynamic, or gives it a new mass. When the kind changes,
// the body must be out of its world meanwhile, as applyBodyState arranges.
void PhysicsWorld::Impl::configureBody(ObjectPhysics& o, const ObjectPhysics::Applied& want) {
    btRigidBody& b = *o.body;
    if (want.kinematic) {
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet takes a mass of zero as immovable, so a dynamic body's mass is kept at kMinMass
        // or more.
        const float mass = std::max(want.mass, kMinMass);
        // Stands in when the compound has no children to derive inertia from: mass 2 gives (2, 2,
        // 2), so such a body can still be turned.
        btVector3 inertia(mass, mass, mass);
        if (o.compound->getNumChildShapes() > 0)
            o.compound->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
        b.updateInertiaTensor();
        // A plain setActivationState is ignored while DISABLE_DEACTIVATION is set, which is the
        // state a kinematic body leaves behind. Without the forced change the body could never
        // fall asleep.
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
    }
}

// Brings the body in line with the Rigidbody's fields. It returns at once when nothing differs
// from `applied`, so it can be called before each use of the body. A call needs both a Rigidbody
// and a built body.
void PhysicsWorld::Impl::applyBodyState(ObjectPhysics& o) {
    const Rigidbody& rb = *o.rigidbody;
    ObjectPhysics::Applied want{
        rb.mass, rb.drag, rb.angularDrag, rb.useGravity, effectivelyKinematic(rb), rb.constraints};
    if (want == o.applied)
        return;
    btRigidBody& b = *o.body;
    const bool kindChanged = want.kinematic != o.applied.kinematic;
    if (kindChanged)
        removeBody(o); // re-adding refilters its pairs as the new kind
    // Sits between removal and adding because addBody reads the flags that are set here.
    if (kindChanged || want.mass != o.applied.mass)
        configureBody(o, want);
    if (kindChanged)
        addBody(o);
    const RigidbodyConstraints c = want.constraints;
    using RC = RigidbodyConstraints;
    b.setLinearFactor(
        axisFactors(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
    b.setAngularFactor(
        axisFactors(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
    // Clears speed left on an axis that has just been frozen; the factor alone only holds back
    // later changes.
    b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
    b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
    b.setDamping(dampingFor(want.drag), dampingFor(want.angularDrag));
    // Adding a dynamic body to the world can overwrite its gravity with the world's, so gravity is
    // set after addBody. The flag keeps Bullet from bringing it back on a body that wants none.
    if (want.gravity) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(toBt(gravity));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    o.applied = want;
}

// Re-adding the objects on either layer makes Bullet filter their pairs afresh. rebuild neither
// inserts into `objects` nor erases from it, so the loop stays valid.
void PhysicsWorld::Impl::rebuildLayers(int a, int b) {
    for (auto& [g, o] : objects)
        if (o->layer == a || o->layer == b)
            rebuild(*o);
}

void PhysicsWorld::Impl::rebuildOwner(const Collider& c) {
    if (ColliderEntry* e = entryOf(c))
        rebuild(*e->owner);
}

// ---------------------------------------------------------------- transforms

Pose PhysicsWorld::Impl::objectPose(const ObjectPhysics& o) const {
    const Transform& t = o.object->transform();
    return {t.position(), t.rotation()};
}

// A controller's shape stays upright and its center is not turned with the object. With the object
// at (5, 0, 0), turned half round about y, and center (1, 0, 0), an ordinary collider sits at (4,
// 0, 0) and a controller at (6, 0, 0).
Pose PhysicsWorld::Impl::colliderPose(const ColliderEntry& e, const Pose& object) const {
    if (e.controller)
        return {object.position + e.built.center, {}};
    return {object.position + object.rotation * e.built.center, object.rotation};
}

// Covers what is fixed when the shapes are built. Changes to the Rigidbody's own fields are left
// to applyBodyState, which needs no rebuild.
bool PhysicsWorld::Impl::needsRebuild(const ObjectPhysics& o) const {
    if (o.object->layer() != o.layer)
        return true;
    for (const auto& e : o.colliders)
        if (e->collider->isTrigger != e->trigger || !(e->collider->shape() == e->built) ||
            (e->collider->group == CollisionGroup::ShotOnly && !e->trigger && !e->controller) !=
                e->shotOnly)
            return true;
    return false;
}

// Does nothing for a collider that has no object of its own, such as one inside the body. After a
// move the bounding box is refreshed at once, so that queries made before the next step find the
// collider at its new place.
void PhysicsWorld::Impl::placeStandalone(ColliderEntry& e, const Pose& pose) {
    if (!e.object || pose == e.pose)
        return;
    e.pose = pose;
    e.object->setWorldTransform(toBt(pose.position, pose.rotation));
    worldOf(e).updateSingleAabb(e.object.get());
}

void PhysicsWorld::Impl::syncObject(ObjectPhysics& o) {
    if (needsRebuild(o))
        rebuild(o);
    const Pose pose = objectPose(o);
    if (o.body) {
        applyBodyState(o);
        // A pose equal to `written` came from the solver or was already pushed. Skipping it keeps
        // a sync from waking a resting body for nothing.
        if (!(pose == o.written)) {
            o.written = pose;
            o.body->setWorldTransform(toBt(pose.position, pose.rotation));
            // A dynamic body jumps, so both transforms are set and it is woken to react to its new
            // surroundings. A kinematic one keeps the old interpolation transform, from which
            // Bullet works out how fast it moved.
            if (o.dynamic()) {
                o.body->setInterpolationWorldTransform(o.body->getWorldTransform());
                o.body->activate(true);
            }
            worldOfBody(o).updateSingleAabb(o.body.get());
        }
    }
    for (auto& e : o.colliders)
        placeStandalone(*e, colliderPose(*e, pose));
}

void PhysicsWorld::Impl::writeBack() {
    for (ObjectPhysics* o : ordered) {
        // Kinematic bodies follow the game and sleeping ones have not moved, so neither has
        // anything to copy.
        if (!o->dynamic() || !o->body->isActive())
            continue;
        // Where the solver fuses multiply-adds (ARM) it leaves a rounding trace on frozen axes.
        o->body->setLinearVelocity(o->body->getLinearVelocity() * o->body->getLinearFactor());
        o->body->setAngularVelocity(o->body->getAngularVelocity() * o->body->getAngularFactor());
        const btTransform& t = o->body->getWorldTransform();
        Transform& tr = o->object->transform();
        tr.setPosition(fromBt(t.getOrigin()));
        tr.setRotation(fromBt(t.getRotation()).normalized());
        // Reads the pose back from the Transform instead of reusing Bullet's values. Any rounding
        // on the way is then included, and the next sync sees an exact match.
        o->written = objectPose(*o);
        // What hangs below a moved body moved with it: the next sync must place it.
        if (!tr.children().empty())
            steppedThisFrame = false;
    }
}

// Applies one collider's change at once. A collider inside a body has no object of its own, so a
// mere move does nothing here.
void PhysicsWorld::moved(Collider& collider) {
    ColliderEntry* e = impl_->entryOf(collider);
    if (!e)
        return;
    if (impl_->needsRebuild(*e->owner))
        impl_->rebuild(*e->owner);
    else
        impl_->placeStandalone(*e, impl_->colliderPose(*e, impl_->objectPose(*e->owner)));
}

// ---------------------------------------------------------------- component events

void PhysicsWorld::colliderEnabled(Collider& collider) {
    if (impl_->entryOf(collider))
        return;
    ObjectPhysics& o = impl_->objectFor(collider.gameObject());
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->owner = &o;
    entry->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    // The index keeps a plain pointer while the owner's list holds the entry. The entry is on the
    // heap, so it stays put when that list grows.
    impl_->colliderIndex[&collider] = entry.get();
    o.colliders.push_back(std::move(entry));
    impl_->rebuild(o);
    impl_->syncPending = true;
}

void PhysicsWorld::colliderDisabled(Collider& collider) {
    ColliderEntry* e = impl_->entryOf(collider);
    if (!e)
        return;
    ObjectPhysics& o = *e->owner;
    // Everything is torn down before the entry is erased, because the compound may still point to
    // this entry's shape. refresh then rebuilds what remains.
    impl_->teardown(o);
    std::erase_if(o.colliders, [&](const auto& p) { return p.get() == e; });
    impl_->colliderIndex.erase(&collider);
    impl_->refresh(o);
    // Runs last, when neither the index nor the worlds hold the collider. `o` may no longer exist
    // here, since refresh can erase it.
    for (const auto& c : impl_->contacts.removeAll(collider))
        impl_->deliverPair(c, false);
}

// colliderDisabled leaves `rules` alone, so pair rules outlast switching a collider off and on and
// end only here.
void PhysicsWorld::colliderDestroyed(Collider& collider) {
    impl_->rules.forget(collider);
}

void PhysicsWorld::bodyEnabled(Rigidbody& body) {
    ObjectPhysics& o = impl_->objectFor(body.gameObject());
    // The first enabled Rigidbody on an object wins; a further one is ignored.
    if (o.rigidbody)
        return;
    o.rigidbody = &body;
    impl_->rebuild(o);
    impl_->syncPending = true;
    // Colliders below now report this body as theirs.
    for (GameObject* child : body.gameObject().transform().children())
        for (Collider* c : child->GetComponentsInChildren<Collider>())
            impl_->rebuildOwner(*c);
}

void PhysicsWorld::bodyDisabled(Rigidbody& body) {
    ObjectPhysics* o = impl_->bodyOf(body);
    if (!o)
        return;
    // The object's own colliders become standalone again. Those below look for another body with
    // isActiveAndEnabled, so this one must already report false when the event arrives.
    o->rigidbody = nullptr;
    impl_->refresh(*o);
    for (GameObject* child : body.gameObject().transform().children())
        for (Collider* c : child->GetComponentsInChildren<Collider>())
            impl_->rebuildOwner(*c);
}

void PhysicsWorld::bodyChanged(Rigidbody& body) {
    if (ObjectPhysics* o = impl_->bodyOf(body))
        impl_->applyBodyState(*o);
}

Vec3 PhysicsWorld::bodyVelocity(const Rigidbody& body) const {
    ObjectPhysics* o = impl_->bodyOf(body);
    return o && o->dynamic() ? fromBt(o->body->getLinearVelocity()) : Vec3{};
}

Vec3 PhysicsWorld::bodyAngularVelocity(const Rigidbody& body) const {
    ObjectPhysics* o = impl_->bodyOf(body);
    return o && o->dynamic() ? fromBt(o->body->getAngularVelocity()) : Vec3{};
}

void PhysicsWorld::setBodyVelocity(Rigidbody& body, Vec3 v) {
    // Pushes pending field edits first, so that a body made non-kinematic just before this call
    // already accepts the velocity.
    bodyChanged(body);
    ObjectPhysics* o = impl_->bodyOf(body);
    if (!o || !o->dynamic())
        return;
    o->body->setLinearVelocity(toBt(v) * o->body->getLinearFactor());
    // A sleeping body is not integrated and would ignore the new velocity.
    o->body->activate(true);
}

void PhysicsWorld::setBodyAngularVelocity(Rigidbody& body, Vec3 w) {
    bodyChanged(body);
    ObjectPhysics* o = impl_->bodyOf(body);
    if (!o || !o->dynamic())
        return;
    o->body->setAngularVelocity(toBt(w) * o->body->getAngularFactor());
    o->body->activate(true);
}

// While the body stands where its object does, the offset is zero and the force causes no spin.
void PhysicsWorld::addForce(Rigidbody& body, Vec3 force, ForceMode mode) {
    addForceAtPosition(body, force, body.transform().position(), mode);
}

void PhysicsWorld::addForceAtPosition(Rigidbody& body, Vec3 force, Vec3 position, ForceMode mode) {
    bodyChanged(body);
    ObjectPhysics* o = impl_->bodyOf(body);
    if (!o || !o->dynamic())
        return;
    btRigidBody& b = *o->body;
    // Uses the same floor as configureBody, so that multiplying by mass here cancels Bullet's
    // division by it. With mass 2, an acceleration of 3 becomes a force of 6, and 6 / 2 is 3
    // again.
    const float mass = o->applied.mass > kMinMass ? o->applied.mass : kMinMass;
    const btVector3 offset = toBt(position) - b.getWorldTransform().getOrigin();
    // Forces collect until the simulation steps, while impulses change the velocity at once.
    switch (mode) {
    case ForceMode::Force:
        b.applyForce(toBt(force), offset);
        break;
    case ForceMode::Acceleration:
        b.applyForce(toBt(force * mass), offset);
        break;
    case ForceMode::Impulse:
        b.applyImpulse(toBt(force), offset);
        break;
    case ForceMode::VelocityChange:
        b.applyImpulse(toBt(force * mass), offset);
        break;
    }
    b.activate(true);
}

void PhysicsWorld::addTorque(Rigidbody& body, Vec3 torque, ForceMode mode) {
    bodyChanged(body);
    ObjectPhysics* o = impl_->bodyOf(body);
    if (!o || !o->dynamic())
        return;
    btRigidBody& b = *o->body;
    const btVector3 t = toBt(torque);
    switch (mode) {
    case ForceMode::Force:
        b.applyTorque(t);
        break;
    case ForceMode::Acceleration:
        // Inverting the inverse inertia gives the inertia itself, the counterpart of mass for
        // rotation. With inertia 4 about an axis, an angular acceleration of 2 becomes a torque of
        // 8, which Bullet divides back to 2.
        b.applyTorque(b.getInvInertiaTensorWorld().inverse() * t);
        break;
    case ForceMode::Impulse:
        b.applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        b.applyTorqueImpulse(b.getInvInertiaTensorWorld().inverse() * t);
        break;
    }
    b.activate(true);
}

// Carries a changed transform into Bullet at once instead of waiting for the next general sync.
void PhysicsWorld::teleport(Rigidbody& body) {
    if (ObjectPhysics* o = impl_->bodyOf(body))
        impl_->syncObject(*o);
}

} // namespace engine
