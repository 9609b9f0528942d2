#pragma once

// Shared by the physics world's source files only: the records kept for every physical object
// and the implementation behind PhysicsWorld.
#include "engine/core/Object.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/CollisionRules.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerContacts.h"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

inline constexpr float kMinMass = 1.0e-4f;
inline const Vec3 kDefaultGravity{0, -9.81f, 0};
// A broadphase group bit of our own, apart from Bullet's predefined ones.
inline constexpr int kStillBodyGroup = 1 << 6;

// What a Bullet object's user pointer holds.
enum ObjectKind : int { kStandaloneCollider = 1, kBodyObject = 2 };

struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
};

struct ObjectPhysics;

/// Bullet's world, refreshing before each step only the bounds the step itself can move: the
/// transform sync already refreshes static and kinematic objects whenever they are placed.
struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
};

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
    bool shotOnly = false; // as built; standalone: its object is in the query-only world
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
    bool bodyShotOnly = false; // the body is in the query-only world

    bool dynamic() const { return body && !applied.kinematic; }
};

struct PhysicsWorld::Impl {
    Impl();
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

    /// Bodies the solver does not move, and solid colliders on objects without a body, carry
    /// a broadphase group of their own; two of them never make a pair, which the filter tells
    /// from the proxies alone, without touching the objects. A shot-only body goes to the
    /// query-only world instead.
    void addBody(ObjectPhysics& o);
    void removeBody(ObjectPhysics& o);
    static bool shotOnlyBody(const ObjectPhysics& o);
    btCollisionWorld& worldOfBody(const ObjectPhysics& o) {
        return o.bodyShotOnly ? queryOnly : world;
    }
    btCollisionWorld& worldOf(const ColliderEntry& e) { return e.shotOnly ? queryOnly : world; }
    /// Runs a query on the simulated world, then on the query-only one; the callbacks keep the
    /// nearest hit or gather all across both.
    template <class Query>
    void eachWorld(Query query) {
        query(static_cast<btCollisionWorld&>(world));
        query(queryOnly);
    }

    struct PairFilter : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            if (p0->m_collisionFilterGroup & p1->m_collisionFilterGroup & kStillBodyGroup)
                return false;
            return impl->interesting(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                     static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Shot-only objects: a tree for queries, its pairs never computed.
    btDbvtBroadphase queryOnlyBroadphase;
    btCollisionWorld queryOnly{&dispatcher, &queryOnlyBroadphase, &configuration};
    PairFilter filter;
    BulletShapes shapes;
    CollisionRules rules;
    TriggerContacts contacts;
    Vec3 gravity = kDefaultGravity;
    bool queriesHitTriggers = true;
    // Colliders were added since the last sync: their fields are often set just after.
    bool syncPending = false;
    // A fixed step ran this frame; the game calls counted when its sync was done.
    bool steppedThisFrame = false;
    uint64_t gameCallsAtStepSync = 0;
    std::unordered_map<const GameObject*, std::unique_ptr<ObjectPhysics>> objects;
    // The same records in the order they were made, for the passes over all of them: that
    // order follows memory, the map's buckets scatter it.
    std::vector<ObjectPhysics*> ordered;
    std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
};

} // namespace engine
