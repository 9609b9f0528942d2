#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionRules.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/runtime/Engine.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

constexpr float kMaxCastDistance = 1.0e5f;
constexpr float kMinMass = 1.0e-4f;
const Vec3 kDefaultGravity{0, -9.81f, 0};
const Color kStaticColor = Color::rgb(0x9aa0a6);
const Color kBodyColor = Color::rgb(0xffa040);
const Color kTriggerColor = Color::rgb(0x40e070);
const Color kControllerColor = Color::rgb(0x40d0ff);

// What a Bullet object's user pointer holds.
enum ObjectKind : int { kStandaloneCollider = 1, kBodyObject = 2 };

struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
};

bool effectivelyKinematic(const Rigidbody& rb) {
    return rb.isKinematic || rb.constraints == RigidbodyConstraints::FreezeAll;
}

btVector3 axisFactors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return {hasFlag(c, x) ? 0.0f : 1.0f, hasFlag(c, y) ? 0.0f : 1.0f, hasFlag(c, z) ? 0.0f : 1.0f};
}

/// Bullet's damping is the fraction of velocity lost per second.
float dampingFor(float drag) {
    return 1.0f - std::exp(-std::max(0.0f, drag));
}

/// Collects wireframe segments in one colour at a time.
class LineCollector : public btIDebugDraw {
public:
    std::vector<DebugLine> lines;
    Color color;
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

struct ObjectPhysics;

/// One enabled collider and, unless it is part of a body, its own Bullet object.
struct ColliderEntry {
    Collider* collider = nullptr;
    ObjectPhysics* owner = nullptr;
    ColliderShape built;
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<void> keepAlive;
    std::unique_ptr<btCollisionObject> object; // standalone only
    bool inBody = false;
    bool trigger = false;
    bool controller = false;
    Pose pose;
};

/// Everything physical on one game object: its enabled colliders and its enabled body.
struct ObjectPhysics {
    struct Applied {
        float mass = -1;
        float drag = -1;
        float angularDrag = -1;
        bool gravity = false;
        bool kinematic = false;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        bool operator==(const Applied&) const = default;
    };
    GameObject* object = nullptr;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    Rigidbody* rigidbody = nullptr;
    Ref<Rigidbody> attached; // this object's body or the nearest enabled one above it
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    Applied applied;
    Pose written; // the transform's pose when the body last read or wrote it
    int layer = 0;

    bool dynamic() const { return body && !applied.kinematic; }
};

struct PhysicsWorld::Impl {
    explicit Impl(Engine& e);
    ~Impl();

    // Lifecycle of entries.
    ObjectPhysics& objectFor(GameObject& o);
    /// Rebuilds, or drops the record when nothing physical is left on the object.
    void refresh(ObjectPhysics& o);
    void teardown(ObjectPhysics& o);
    void rebuild(ObjectPhysics& o);
    void buildBody(ObjectPhysics& o, const btVector3& linear, const btVector3& angular);
    void buildStandalone(ColliderEntry& e);
    void applyBodyState(ObjectPhysics& o);
    void configureBody(ObjectPhysics& o, const ObjectPhysics::Applied& want);
    void rebuildLayers(int a, int b);
    void rebuildOwner(const Collider& c);
    ColliderEntry* entryOf(const Collider& c) const;
    ObjectPhysics* bodyOf(const Rigidbody& rb) const;

    // Transforms.
    Pose objectPose(const ObjectPhysics& o) const;
    Pose colliderPose(const ColliderEntry& e, const Pose& object) const;
    bool needsRebuild(const ObjectPhysics& o) const;
    void syncObject(ObjectPhysics& o);
    void placeStandalone(ColliderEntry& e, const Pose& pose);
    void writeBack();

    // Triggers.
    void collectTriggerContacts();
    void dispatchTriggers();
    void deliver(Collider& self, Collider& other, bool enter);
    void deliverPair(const TriggerContacts::Contact& c, bool enter);

    // Lookup from Bullet objects.
    static ObjectPhysics* ownerOf(const btCollisionObject* o);
    static ColliderEntry* colliderOf(const btCollisionObject* o, int childIndex);
    static bool isTrigger(const btCollisionObject* o);
    bool hasBodyOrController(const btCollisionObject* o) const;
    bool interesting(const btCollisionObject* a, const btCollisionObject* b) const;
    bool pairIgnored(const btCollisionObject* a, const btCollisionObject* b) const;
    bool acceptsQuery(const btCollisionObject* o, int layerMask, bool triggers) const;
    bool blocksController(const btCollisionObject* o, const ColliderEntry& self) const;
    bool hitTriggers(QueryTriggerInteraction q) const;
    RaycastHit makeHit(const ColliderEntry& e, Vec3 point, Vec3 normal, float dist) const;

    struct PairFilter : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->interesting(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                     static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };

    Engine& engine;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    BulletShapes shapes;
    CollisionRules rules;
    TriggerContacts contacts;
    Vec3 gravity = kDefaultGravity;
    bool queriesHitTriggers = true;
    // Colliders were added since the last sync: their fields are often set just after.
    bool syncPending = false;
    std::unordered_map<const GameObject*, std::unique_ptr<ObjectPhysics>> objects;
    std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
};

PhysicsWorld::Impl::Impl(Engine& e) : engine(e) {
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(toBt(gravity));
    // Static objects only change bounds when a transform moves them; that sync updates them.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& [object, o] : objects)
        teardown(*o);
    objects.clear();
}

// ---------------------------------------------------------------- entries

ObjectPhysics& PhysicsWorld::Impl::objectFor(GameObject& g) {
    auto& slot = objects[&g];
    if (!slot) {
        slot = std::make_unique<ObjectPhysics>();
        slot->object = &g;
    }
    return *slot;
}

void PhysicsWorld::Impl::refresh(ObjectPhysics& o) {
    if (!o.colliders.empty() || o.rigidbody) {
        rebuild(o);
        return;
    }
    teardown(o);
    objects.erase(o.object);
}

ColliderEntry* PhysicsWorld::Impl::entryOf(const Collider& c) const {
    auto it = colliderIndex.find(&c);
    return it == colliderIndex.end() ? nullptr : it->second;
}

ObjectPhysics* PhysicsWorld::Impl::bodyOf(const Rigidbody& rb) const {
    auto it = objects.find(&rb.gameObject());
    return it != objects.end() && it->second->rigidbody == &rb ? it->second.get() : nullptr;
}

void PhysicsWorld::Impl::teardown(ObjectPhysics& o) {
    if (o.body) {
        world.removeRigidBody(o.body.get());
        o.body.reset();
    }
    o.compound.reset();
    for (auto& e : o.colliders) {
        if (e->object) {
            world.removeCollisionObject(e->object.get());
            e->object.reset();
        }
        e->shape.reset();
        e->keepAlive.reset();
        e->inBody = false;
    }
}

void PhysicsWorld::Impl::rebuild(ObjectPhysics& o) {
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (o.dynamic()) {
        linear = o.body->getLinearVelocity();
        angular = o.body->getAngularVelocity();
    }
    teardown(o);
    o.layer = o.object->layer();
    o.attached = nullptr;
    for (GameObject* g = o.object; g; g = g->transform().parent())
        if (auto* rb = g->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) {
            o.attached = rb;
            break;
        }
    for (auto& e : o.colliders) {
        e->built = e->collider->shape();
        e->trigger = e->collider->isTrigger;
        BulletShapes::Made made = shapes.make(e->built, o.object->name.c_str());
        e->shape = std::move(made.shape);
        e->keepAlive = std::move(made.keepAlive);
        if (e->shape)
            e->shape->setUserPointer(e.get());
        e->inBody = o.rigidbody && e->shape && !e->trigger && !e->controller &&
                    e->built.kind != ColliderShape::Kind::Mesh;
    }
    if (o.rigidbody)
        buildBody(o, linear, angular);
    for (auto& e : o.colliders)
        if (!e->inBody && e->shape)
            buildStandalone(*e);
}

void PhysicsWorld::Impl::buildBody(ObjectPhysics& o, const btVector3& linear,
                                   const btVector3& angular) {
    o.compound = std::make_unique<btCompoundShape>(false);
    for (auto& e : o.colliders)
        if (e->inBody)
            o.compound->addChildShape(
                btTransform(btQuaternion::getIdentity(), toBt(e->built.center)), e->shape.get());
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, o.compound.get());
    o.body = std::make_unique<btRigidBody>(info);
    o.body->setUserPointer(&o);
    o.body->setUserIndex(kBodyObject);
    const Pose pose = objectPose(o);
    o.body->setWorldTransform(toBt(pose.position, pose.rotation));
    o.body->setInterpolationWorldTransform(o.body->getWorldTransform());
    o.written = pose;
    // Made massless, so it enters the world kinematic; the body's fields then take over.
    o.body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    o.applied = {};
    o.applied.kinematic = true;
    world.addRigidBody(o.body.get());
    applyBodyState(o);
    if (o.dynamic()) {
        o.body->setLinearVelocity(linear * o.body->getLinearFactor());
        o.body->setAngularVelocity(angular * o.body->getAngularFactor());
    }
}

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
    world.addCollisionObject(e.object.get());
}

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
        const float mass = std::max(want.mass, kMinMass);
        btVector3 inertia(mass, mass, mass);
        if (o.compound->getNumChildShapes() > 0)
            o.compound->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
        b.updateInertiaTensor();
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
    }
}

void PhysicsWorld::Impl::applyBodyState(ObjectPhysics& o) {
    const Rigidbody& rb = *o.rigidbody;
    ObjectPhysics::Applied want{
        rb.mass, rb.drag, rb.angularDrag, rb.useGravity, effectivelyKinematic(rb), rb.constraints};
    if (want == o.applied)
        return;
    btRigidBody& b = *o.body;
    const bool kindChanged = want.kinematic != o.applied.kinematic;
    if (kindChanged)
        world.removeRigidBody(&b); // re-adding refilters its pairs as the new kind
    if (kindChanged || want.mass != o.applied.mass)
        configureBody(o, want);
    if (kindChanged)
        world.addRigidBody(&b);
    const RigidbodyConstraints c = want.constraints;
    using RC = RigidbodyConstraints;
    b.setLinearFactor(
        axisFactors(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
    b.setAngularFactor(
        axisFactors(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
    b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
    b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
    b.setDamping(dampingFor(want.drag), dampingFor(want.angularDrag));
    if (want.gravity) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(toBt(gravity));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    o.applied = want;
}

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

Pose PhysicsWorld::Impl::colliderPose(const ColliderEntry& e, const Pose& object) const {
    if (e.controller)
        return {object.position + e.built.center, {}};
    return {object.position + object.rotation * e.built.center, object.rotation};
}

bool PhysicsWorld::Impl::needsRebuild(const ObjectPhysics& o) const {
    if (o.object->layer() != o.layer)
        return true;
    for (const auto& e : o.colliders)
        if (e->collider->isTrigger != e->trigger || !(e->collider->shape() == e->built))
            return true;
    return false;
}

void PhysicsWorld::Impl::placeStandalone(ColliderEntry& e, const Pose& pose) {
    if (!e.object || pose == e.pose)
        return;
    e.pose = pose;
    e.object->setWorldTransform(toBt(pose.position, pose.rotation));
    world.updateSingleAabb(e.object.get());
}

void PhysicsWorld::Impl::syncObject(ObjectPhysics& o) {
    if (needsRebuild(o))
        rebuild(o);
    const Pose pose = objectPose(o);
    if (o.body) {
        applyBodyState(o);
        if (!(pose == o.written)) {
            o.written = pose;
            o.body->setWorldTransform(toBt(pose.position, pose.rotation));
            if (o.dynamic()) {
                o.body->setInterpolationWorldTransform(o.body->getWorldTransform());
                o.body->activate(true);
            }
            world.updateSingleAabb(o.body.get());
        }
    }
    for (auto& e : o.colliders)
        placeStandalone(*e, colliderPose(*e, pose));
}

void PhysicsWorld::Impl::writeBack() {
    for (auto& [g, o] : objects) {
        if (!o->dynamic() || !o->body->isActive())
            continue;
        // Where the solver fuses multiply-adds (ARM) it leaves a rounding trace on frozen axes.
        o->body->setLinearVelocity(o->body->getLinearVelocity() * o->body->getLinearFactor());
        o->body->setAngularVelocity(o->body->getAngularVelocity() * o->body->getAngularFactor());
        const btTransform& t = o->body->getWorldTransform();
        Transform& tr = o->object->transform();
        tr.setPosition(fromBt(t.getOrigin()));
        tr.setRotation(fromBt(t.getRotation()).normalized());
        o->written = objectPose(*o);
    }
}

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
    if (!c.refA || !c.refB)
        return;
    deliver(*c.refA.get(), *c.refB.get(), enter);
    if (c.refA && c.refB)
        deliver(*c.refB.get(), *c.refA.get(), enter);
}

void PhysicsWorld::Impl::deliver(Collider& self, Collider& other, bool enter) {
    std::vector<GameObject*> targets{&self.gameObject()};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets.push_back(&rb->gameObject());
    const char* hook = enter ? "OnTriggerEnter" : "OnTriggerExit";
    Ref<Collider> otherRef(other);
    for (GameObject* g : targets) {
        if (!g->activeInHierarchy())
            continue;
        for (Component* c : g->GetComponents<Component>()) {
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

// ---------------------------------------------------------------- Bullet lookups

ObjectPhysics* PhysicsWorld::Impl::ownerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject)
        return static_cast<ObjectPhysics*>(o->getUserPointer());
    return static_cast<ColliderEntry*>(o->getUserPointer())->owner;
}

ColliderEntry* PhysicsWorld::Impl::colliderOf(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == kStandaloneCollider)
        return static_cast<ColliderEntry*>(o->getUserPointer());
    const auto* compound = static_cast<const btCompoundShape*>(o->getCollisionShape());
    if (compound->getNumChildShapes() == 0)
        return nullptr;
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes())
        childIndex = 0;
    return static_cast<ColliderEntry*>(compound->getChildShape(childIndex)->getUserPointer());
}

bool PhysicsWorld::Impl::isTrigger(const btCollisionObject* o) {
    return o->getUserIndex() == kStandaloneCollider &&
           static_cast<const ColliderEntry*>(o->getUserPointer())->trigger;
}

bool PhysicsWorld::Impl::hasBodyOrController(const btCollisionObject* o) const {
    if (o->getUserIndex() == kBodyObject)
        return true;
    const auto* e = static_cast<const ColliderEntry*>(o->getUserPointer());
    return e->controller || e->owner->attached;
}

bool PhysicsWorld::Impl::pairIgnored(const btCollisionObject* a, const btCollisionObject* b) const {
    auto collidersOf = [](const btCollisionObject* o) {
        std::vector<const Collider*> out;
        if (o->getUserIndex() == kStandaloneCollider) {
            out.push_back(static_cast<const ColliderEntry*>(o->getUserPointer())->collider);
        } else {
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
    if (oa->attached && oa->attached == ob->attached)
        return false;
    if (isTrigger(a) || isTrigger(b)) {
        if (!hasBodyOrController(a) && !hasBodyOrController(b))
            return false;
    } else if (!oa->dynamic() && !ob->dynamic()) {
        return false;
    }
    if (rules.layersIgnored(oa->layer, ob->layer))
        return false;
    return !pairIgnored(a, b);
}

bool PhysicsWorld::Impl::acceptsQuery(const btCollisionObject* o, int layerMask,
                                      bool triggers) const {
    const ObjectPhysics* owner = ownerOf(o);
    if (!((static_cast<unsigned>(layerMask) >> owner->layer) & 1u))
        return false;
    return triggers || !isTrigger(o);
}

bool PhysicsWorld::Impl::blocksController(const btCollisionObject* o,
                                          const ColliderEntry& self) const {
    if (o == self.object.get() || isTrigger(o))
        return false;
    const ObjectPhysics* owner = ownerOf(o);
    if (owner == self.owner || rules.layersIgnored(owner->layer, self.owner->layer))
        return false;
    if (o->getUserIndex() == kStandaloneCollider)
        return !rules.pairIgnored(
            *self.collider, *static_cast<const ColliderEntry*>(o->getUserPointer())->collider);
    for (const auto& e : owner->colliders)
        if (e->inBody && rules.pairIgnored(*self.collider, *e->collider))
            return false;
    return true;
}

bool PhysicsWorld::Impl::hitTriggers(QueryTriggerInteraction q) const {
    switch (q) {
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::Collide:
        return true;
    case QueryTriggerInteraction::UseGlobal:
        break;
    }
    return queriesHitTriggers;
}

RaycastHit PhysicsWorld::Impl::makeHit(const ColliderEntry& e, Vec3 point, Vec3 normal,
                                       float dist) const {
    RaycastHit hit;
    hit.collider = e.collider;
    hit.rigidbody = e.owner->attached;
    hit.point = point;
    hit.normal = normal.normalized();
    hit.distance = dist;
    return hit;
}

// ---------------------------------------------------------------- queries

namespace {

struct RawHit {
    const btCollisionObject* object;
    int child;
    float fraction;
    Vec3 point;
    Vec3 normal;
};

/// Ray results filtered by layer mask and trigger choice; keeps the nearest or all.
template <class Accept>
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(Accept accept, bool all, btVector3 from, btVector3 to)
        : accept(accept), all(all), from(from), to(to) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        // A ray leaving a shape it started in reports the far side: not a hit.
        if (n.dot(to - from) > 0)
            return m_closestHitFraction;
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        RawHit hit{r.m_collisionObject, child, static_cast<float>(r.m_hitFraction),
                   fromBt(from.lerp(to, r.m_hitFraction)), fromBt(n)};
        m_collisionObject = r.m_collisionObject;
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        hits.assign(1, hit);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    Accept accept;
    bool all;
    btVector3 from, to;
    std::vector<RawHit> hits;
};

template <class Accept>
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    /// Hits met at a shallower angle than `minApproach` (cosine to the surface normal) graze.
    /// A cast does not report what it starts in; a moving capsule is stopped by what it touches.
    SweepCallback(Accept accept, Vec3 motion, float minApproach = 0, bool startHits = false)
        : accept(accept), direction(motion.normalized()), minApproach(minApproach),
          startHits(startHits) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        // Surfaces the motion leaves or grazes do not stop it.
        if ((r.m_hitFraction <= 0 && !startHits) ||
            dot(fromBt(n).normalized(), direction) >= -minApproach)
            return m_closestHitFraction;
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hit = RawHit{r.m_hitCollisionObject, child, static_cast<float>(r.m_hitFraction),
                     fromBt(r.m_hitPointLocal), fromBt(n)};
        found = true;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    Accept accept;
    Vec3 direction;
    float minApproach;
    bool startHits;
    RawHit hit{};
    bool found = false;
};

template <class Accept, class OnContact>
struct ContactCallback : btCollisionWorld::ContactResultCallback {
    ContactCallback(const btCollisionObject* probe, Accept accept, OnContact onContact)
        : probe(probe), accept(accept), onContact(onContact) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        const bool probeIsA = w0->getCollisionObject() == probe;
        const btCollisionObject* other =
            probeIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        // The normal on B points toward A; turn it to point from the other toward the probe.
        Vec3 normal = fromBt(cp.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f);
        onContact(other, probeIsA ? i1 : i0, static_cast<float>(cp.getDistance()), normal);
        return 0;
    }
    const btCollisionObject* probe;
    Accept accept;
    OnContact onContact;
};

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::fixedStep(float dt) {
    if (!(dt > 0))
        return;
    syncTransforms();
    impl_->world.stepSimulation(dt, 0);
    impl_->writeBack();
    impl_->collectTriggerContacts();
    impl_->dispatchTriggers();
}

void PhysicsWorld::preUpdate(float) {
    syncTransforms();
}

void PhysicsWorld::syncTransforms() {
    impl_->syncPending = false;
    for (auto& [g, o] : impl_->objects)
        impl_->syncObject(*o);
}

void PhysicsWorld::syncIfPending() {
    if (impl_->syncPending)
        syncTransforms();
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
    syncIfPending();
    const Vec3 dir = direction.normalized();
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (dir.sqrLength() == 0 || !(length > 0))
        return false;
    const bool withTriggers = impl_->hitTriggers(triggers);
    auto accept = [&](const btCollisionObject* o) {
        return impl_->acceptsQuery(o, layerMask, withTriggers);
    };
    RayCallback cb(accept, false, toBt(origin), toBt(origin + dir * length));
    impl_->world.rayTest(cb.from, cb.to, cb);
    if (cb.hits.empty())
        return false;
    const RawHit& h = cb.hits.front();
    if (hit)
        if (ColliderEntry* e = Impl::colliderOf(h.object, h.child))
            *hit = impl_->makeHit(*e, h.point, h.normal, h.fraction * length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    syncIfPending();
    std::vector<RaycastHit> out;
    const Vec3 dir = direction.normalized();
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (dir.sqrLength() == 0 || !(length > 0))
        return out;
    const bool withTriggers = impl_->hitTriggers(triggers);
    auto accept = [&](const btCollisionObject* o) {
        return impl_->acceptsQuery(o, layerMask, withTriggers);
    };
    RayCallback cb(accept, true, toBt(origin), toBt(origin + dir * length));
    impl_->world.rayTest(cb.from, cb.to, cb);
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
    std::vector<const Collider*> seen;
    for (const RawHit& h : cb.hits) {
        ColliderEntry* e = Impl::colliderOf(h.object, h.child);
        // A mesh crossed twice, or a body's part, is reported once, at its nearest point.
        if (!e || std::find(seen.begin(), seen.end(), e->collider) != seen.end())
            continue;
        seen.push_back(e->collider);
        out.push_back(impl_->makeHit(*e, h.point, h.normal, h.fraction * length));
    }
    return out;
}

bool PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    syncIfPending();
    const Vec3 dir = direction.normalized();
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (dir.sqrLength() == 0 || !(length > 0) || !(radius > 0))
        return false;
    const bool withTriggers = impl_->hitTriggers(triggers);
    auto accept = [&](const btCollisionObject* o) {
        return impl_->acceptsQuery(o, layerMask, withTriggers);
    };
    btSphereShape sphere(radius);
    SweepCallback cb(accept, dir);
    impl_->world.convexSweepTest(&sphere, toBt(origin, {}), toBt(origin + dir * length, {}), cb);
    if (!cb.found)
        return false;
    if (hit)
        if (ColliderEntry* e = Impl::colliderOf(cb.hit.object, cb.hit.child))
            *hit = impl_->makeHit(*e, cb.hit.point, cb.hit.normal, cb.hit.fraction * length);
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    syncIfPending();
    std::vector<Collider*> out;
    if (!(radius > 0))
        return out;
    const bool withTriggers = impl_->hitTriggers(triggers);
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBt(center, {}));
    auto accept = [&](const btCollisionObject* o) {
        return impl_->acceptsQuery(o, layerMask, withTriggers);
    };
    auto onContact = [&](const btCollisionObject* other, int child, float dist, Vec3) {
        ColliderEntry* e = Impl::colliderOf(other, child);
        if (e && dist <= 0 && std::find(out.begin(), out.end(), e->collider) == out.end())
            out.push_back(e->collider);
    };
    ContactCallback cb(&probe, accept, onContact);
    impl_->world.contactTest(&probe, cb);
    return out;
}

void PhysicsWorld::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (impl_->rules.layersIgnored(layer1, layer2) == ignore)
        return;
    impl_->rules.ignoreLayers(layer1, layer2, ignore);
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
    impl_->world.setDebugDrawer(nullptr);
    return std::move(collector.lines);
}

std::optional<SweepHit> PhysicsWorld::sweep(const CharacterController& self, Vec3 from, Vec3 to) {
    syncIfPending();
    ColliderEntry* me = impl_->entryOf(self);
    if (!me || !me->shape)
        return std::nullopt;
    const Vec3 motion = to - from;
    if (motion.sqrLength() == 0)
        return std::nullopt;
    auto accept = [&](const btCollisionObject* o) { return impl_->blocksController(o, *me); };
    // A capsule sliding down beside a wall meets its face at a glancing angle: not a stop.
    constexpr float kGrazing = 0.05f;
    SweepCallback cb(accept, motion, kGrazing, true);
    impl_->world.convexSweepTest(static_cast<btConvexShape*>(me->shape.get()), toBt(from, {}),
                                 toBt(to, {}), cb);
    if (!cb.found)
        return std::nullopt;
    ColliderEntry* e = Impl::colliderOf(cb.hit.object, cb.hit.child);
    return SweepHit{e ? e->collider : nullptr, cb.hit.fraction, cb.hit.point,
                    cb.hit.normal.normalized()};
}

Vec3 PhysicsWorld::depenetrate(const CharacterController& self, Vec3 at) {
    syncIfPending();
    ColliderEntry* me = impl_->entryOf(self);
    if (!me || !me->shape)
        return {};
    constexpr int kPasses = 4;
    btCollisionObject probe;
    probe.setCollisionShape(me->shape.get());
    Vec3 total;
    for (int pass = 0; pass < kPasses; ++pass) {
        probe.setWorldTransform(toBt(at + total, {}));
        Vec3 push;
        auto accept = [&](const btCollisionObject* o) { return impl_->blocksController(o, *me); };
        auto onContact = [&](const btCollisionObject*, int, float dist, Vec3 normal) {
            if (dist < 0 && normal.sqrLength() > 0)
                push += normal.normalized() * -dist;
        };
        ContactCallback cb(&probe, accept, onContact);
        impl_->world.contactTest(&probe, cb);
        if (push.sqrLength() < 1e-10f)
            break;
        total += push;
    }
    return total;
}

std::optional<SweepHit> PhysicsWorld::probe(const CharacterController& self, Vec3 from, Vec3 to) {
    syncIfPending();
    ColliderEntry* me = impl_->entryOf(self);
    if (!me)
        return std::nullopt;
    auto accept = [&](const btCollisionObject* o) { return impl_->blocksController(o, *me); };
    RayCallback cb(accept, false, toBt(from), toBt(to));
    impl_->world.rayTest(cb.from, cb.to, cb);
    if (cb.hits.empty())
        return std::nullopt;
    const RawHit& h = cb.hits.front();
    ColliderEntry* e = Impl::colliderOf(h.object, h.child);
    return SweepHit{e ? e->collider : nullptr, h.fraction, h.point, h.normal.normalized()};
}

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
    impl_->teardown(o);
    std::erase_if(o.colliders, [&](const auto& p) { return p.get() == e; });
    impl_->colliderIndex.erase(&collider);
    impl_->refresh(o);
    for (const auto& c : impl_->contacts.removeAll(collider))
        impl_->deliverPair(c, false);
}

void PhysicsWorld::colliderDestroyed(Collider& collider) {
    impl_->rules.forget(collider);
}

void PhysicsWorld::bodyEnabled(Rigidbody& body) {
    ObjectPhysics& o = impl_->objectFor(body.gameObject());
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
    bodyChanged(body);
    ObjectPhysics* o = impl_->bodyOf(body);
    if (!o || !o->dynamic())
        return;
    o->body->setLinearVelocity(toBt(v) * o->body->getLinearFactor());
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

void PhysicsWorld::addForce(Rigidbody& body, Vec3 force, ForceMode mode) {
    addForceAtPosition(body, force, body.transform().position(), mode);
}

void PhysicsWorld::addForceAtPosition(Rigidbody& body, Vec3 force, Vec3 position, ForceMode mode) {
    bodyChanged(body);
    ObjectPhysics* o = impl_->bodyOf(body);
    if (!o || !o->dynamic())
        return;
    btRigidBody& b = *o->body;
    const float mass = o->applied.mass > kMinMass ? o->applied.mass : kMinMass;
    const btVector3 offset = toBt(position) - b.getWorldTransform().getOrigin();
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

void PhysicsWorld::teleport(Rigidbody& body) {
    if (ObjectPhysics* o = impl_->bodyOf(body))
        impl_->syncObject(*o);
}

} // namespace engine
