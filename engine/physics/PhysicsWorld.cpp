/*
 * Runs the simulation step, keeps transforms and Bullet in line, and decides which objects may
 * collide. A fixed step reads transforms into Bullet, simulates, writes poses back and then
 * reports triggers, in that order. A pending flag and a count of game calls, both kept in the
 * implementation, let the next frame update skip a full sync when nothing can have moved. The pair
 * tests get from a Bullet object to the engine's records through its user index and user pointer,
 * and changed collision rules rebuild the objects they affect.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {

const Color kStaticColor = Color::rgb(0x9aa0a6);
const Color kBodyColor = Color::rgb(0xffa040);
const Color kTriggerColor = Color::rgb(0x40e070);
const Color kControllerColor = Color::rgb(0x40d0ff);

/// Collects wireframe segments in one colour at a time.
class LineCollector : public btIDebugDraw {
public:
    std::vector<DebugLine> lines;
    Color color;
    // The colour Bullet passes is dropped; whoever draws sets `color` beforehand.
    void drawLine(const btVector3& from, const btVector3& to, const btVector3&) override {
        lines.push_back({fromBt(from), fromBt(to), color});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int,
                          const btVector3&) override {}
    void reportErrorWarning(const char* text) override { Log::warning("Bullet: ", text); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int) override {}
    int getDebugMode() const override { return DBG_DrawWireframe; }
};

} // namespace

// Sleeping bodies are passed over as well as static and kinematic ones, since the step does not
// move them and their bounds still hold.
void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (o->isActive() && !o->isStaticOrKinematicObject())
            updateSingleAabb(o);
    }
}

PhysicsWorld::Impl::Impl() {
    // Pairs are found once per step, tree against tree, instead of at every move: a horde's
    // bodies each move every frame, and only the step reads the pairs.
    broadphase.m_deferedcollide = true;
    // Deferred and never asked for: moving a shot-only object refits its leaf, nothing more.
    queryOnlyBroadphase.m_deferedcollide = true;
    // Set before the callback is installed, because the filter dereferences it for pairs it cannot
    // reject by group.
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(toBt(gravity));
}

PhysicsWorld::Impl::~Impl() {
    // Records are torn down here, while the Bullet worlds they belong to still exist as members.
    // `ordered` holds plain pointers to records owned by `objects`, so it is emptied first.
    for (auto& [object, o] : objects)
        teardown(*o);
    ordered.clear();
    objects.clear();
}

// ---------------------------------------------------------------- Bullet lookups

ObjectPhysics* PhysicsWorld::Impl::ownerOf(const btCollisionObject* o) {
    // The user index says which type the untyped user pointer holds: the whole object's record for
    // a body, a single collider's entry otherwise. It has to be checked before either cast.
    if (o->getUserIndex() == kBodyObject)
        return static_cast<ObjectPhysics*>(o->getUserPointer());
    return static_cast<ColliderEntry*>(o->getUserPointer())->owner;
}

// A standalone object leads straight to its entry. A body's shape is a compound, and there the
// touched child's own user pointer gives the entry. The result is null for a body with no child
// shapes, so callers must check it.
ColliderEntry* PhysicsWorld::Impl::colliderOf(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == kStandaloneCollider)
        return static_cast<ColliderEntry*>(o->getUserPointer());
    const auto* compound = static_cast<const btCompoundShape*>(o->getCollisionShape());
    if (compound->getNumChildShapes() == 0)
        return nullptr;
    // An index that names no child falls back to the first one: with three children, -1 and 3
    // become 0, while 2 stays 2.
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes())
        childIndex = 0;
    return static_cast<ColliderEntry*>(compound->getChildShape(childIndex)->getUserPointer());
}

// A body object never counts as a trigger, and the index test also keeps its pointer from being
// read as an entry.
bool PhysicsWorld::Impl::isTrigger(const btCollisionObject* o) {
    return o->getUserIndex() == kStandaloneCollider &&
           static_cast<const ColliderEntry*>(o->getUserPointer())->trigger;
}

// A standalone collider also counts when a body is attached to its owner, be it on the same object
// or on one above, although the collider has a Bullet object of its own.
bool PhysicsWorld::Impl::hasBodyOrController(const btCollisionObject* o) const {
    if (o->getUserIndex() == kBodyObject)
        return true;
    const auto* e = static_cast<const ColliderEntry*>(o->getUserPointer());
    return e->controller || e->owner->attached;
}

// Expands each side to its colliders and tests every combination until one is ignored, which
// rejects the two objects as a whole. Two colliders against three means at most six lookups.
bool PhysicsWorld::Impl::pairIgnored(const btCollisionObject* a, const btCollisionObject* b) const {
    auto collidersOf = [](const btCollisionObject* o) {
        std::vector<const Collider*> out;
        if (o->getUserIndex() == kStandaloneCollider) {
            out.push_back(static_cast<const ColliderEntry*>(o->getUserPointer())->collider);
        } else {
            // Colliders outside the compound are left out, as they are not part of this Bullet
            // object.
            for (const auto& e : static_cast<const ObjectPhysics*>(o->getUserPointer())->colliders)
                if (e->inBody)
                    out.push_back(e->collider);
        }
        return out;
    };
    for (const Collider* x : collidersOf(a))
        for (const Collider* y : collidersOf(b))
            if (rules.pairIgnored(*x, *y))
                return true;
    return false;
}

/// Pairs worth a narrow-phase test: something dynamic meets something, or a trigger meets
/// something that has a body or is a controller (static scenery never triggers).
bool PhysicsWorld::Impl::interesting(const btCollisionObject* a, const btCollisionObject* b) const {
    const ObjectPhysics* oa = ownerOf(a);
    const ObjectPhysics* ob = ownerOf(b);
    if (oa == ob)
        return false;
    // Parts of one body do not collide with each other. The null test matters: two objects without
    // any body both hold null and would otherwise count as belonging together.
    if (oa->attached && oa->attached == ob->attached)
        return false;
    // A trigger needs a body or controller on just one side, and a kinematic body will do. Two
    // solid objects need a dynamic one, so two kinematic bodies make no pair.
    if (isTrigger(a) || isTrigger(b)) {
        if (!hasBodyOrController(a) && !hasBodyOrController(b))
            return false;
    } else if (!oa->dynamic() && !ob->dynamic()) {
        return false;
    }
    // The layer lookup comes before the collider test, which builds two lists for each call.
    if (rules.layersIgnored(oa->layer, ob->layer))
        return false;
    return !pairIgnored(a, b);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Defined here because destroying the unique pointer needs the complete `Impl`, which the public
// header only declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::fixedStep(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0))
        return;
    syncTransforms();
    impl_->steppedThisFrame = true;
    // Counted after the sync but before the trigger handlers, so game code run by a handler makes
    // the count differ and the next `preUpdate` syncs in full.
    impl_->gameCallsAtStepSync = World::gameCalls();
    // With zero substeps Bullet advances once by the whole `dt`, rather than saving up time for
    // fixed substeps of its own: 0.02 gives one step of 0.02.
    impl_->world.stepSimulation(dt, 0);
    // Comes before the trigger passes so that handlers see the transforms as the step left them.
    impl_->writeBack();
    impl_->collectTriggerContacts();
    impl_->dispatchTriggers();
}

void PhysicsWorld::preUpdate(float) {
    // Straight after this frame's fixed steps nothing has moved unless game code ran since
    // (a trigger's handler, a Start, an ad's event): the step wrote back what it moved.
    const bool fresh = impl_->steppedThisFrame && World::gameCalls() == impl_->gameCallsAtStepSync;
    // Cleared every frame, so a frame without a fixed step takes the full sync.
    impl_->steppedThisFrame = false;
    if (fresh)
        syncIfPending();
    else
        syncTransforms();
}

void PhysicsWorld::syncTransforms() {
    impl_->syncPending = false;
    for (ObjectPhysics* o : impl_->ordered)
        impl_->syncObject(*o);
}

int PhysicsWorld::broadphasePairs() const {
    return impl_->broadphase.getOverlappingPairCache()->getNumOverlappingPairs();
}

void PhysicsWorld::syncIfPending() {
    if (impl_->syncPending)
        syncTransforms();
}

void PhysicsWorld::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (impl_->rules.layersIgnored(layer1, layer2) == ignore)
        return;
    impl_->rules.ignoreLayers(layer1, layer2, ignore);
    // The filter is asked when a pair forms, so pairs Bullet already holds would not notice the
    // new rule without a rebuild.
    impl_->rebuildLayers(layer1, layer2);
}

bool PhysicsWorld::layerCollisionIgnored(int layer1, int layer2) const {
    return impl_->rules.layersIgnored(layer1, layer2);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (impl_->rules.pairIgnored(a, b) == ignore)
        return;
    impl_->rules.ignorePair(a, b, ignore);
    impl_->rebuildOwner(a);
    impl_->rebuildOwner(b);
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
    return impl_->rules.pairIgnored(a, b);
}

Vec3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}

void PhysicsWorld::setQueriesHitTriggers(bool hit) {
    impl_->queriesHitTriggers = hit;
}

void PhysicsWorld::setGravity(Vec3 g) {
    impl_->gravity = g;
    impl_->world.setGravity(toBt(g));
    // Bullet hands a new world gravity only to bodies that are awake. Sleeping ones are therefore
    // set here and woken, so that they start to fall; bodies with gravity switched off are left
    // alone.
    for (auto& [object, o] : impl_->objects)
        if (o->dynamic() && o->applied.gravity) {
            o->body->setGravity(toBt(g));
            o->body->activate(true);
        }
}

std::vector<DebugLine> PhysicsWorld::debugLines() {
    LineCollector collector;
    if (!debugView)
        return std::move(collector.lines);
    syncIfPending();
    impl_->world.setDebugDrawer(&collector);
    for (auto& [g, o] : impl_->objects) {
        if (o->body) {
            collector.color = kBodyColor;
            impl_->world.debugDrawObject(o->body->getWorldTransform(), o->compound.get(),
                                         btVector3(0, 0, 0));
        }
        // Colliders built into a body have no object of their own and were already drawn with the
        // compound above.
        for (auto& e : o->colliders) {
            if (!e->object)
                continue;
            collector.color = e->trigger      ? kTriggerColor
                              : e->controller ? kControllerColor
                                              : kStaticColor;
            impl_->world.debugDrawObject(e->object->getWorldTransform(), e->shape.get(),
                                         btVector3(0, 0, 0));
        }
    }
    // The collector lives on this function's stack, so Bullet must let go of it before the return.
    impl_->world.setDebugDrawer(nullptr);
    // `lines` is a member, not a local variable, so without the move it would be copied.
    return std::move(collector.lines);
}

} // namespace engine
