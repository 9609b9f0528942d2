#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Vec.h"
#include "engine/physics/DebugLine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

/// Where a swept shape first touched something.
struct SweepHit {
    Collider* collider = nullptr;
    float fraction = 1; // of the sweep
    Vec3 point;
    Vec3 normal;
};

/// The engine's physics (Bullet underneath): colliders, bodies, triggers and casts, stepped on
/// game time at each fixed step. Reached with currentSystem<PhysicsWorld>() or,
/// for game code, through Physics.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(float dt) override;
    void preUpdate(float dt) override;

    // Queries, as Physics offers them.
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction triggers);
    bool sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);

    // Collision rules.
    void ignoreLayerCollision(int layer1, int layer2, bool ignore);
    bool layerCollisionIgnored(int layer1, int layer2) const;
    void ignoreCollision(Collider& a, Collider& b, bool ignore);
    bool collisionIgnored(const Collider& a, const Collider& b) const;

    Vec3 gravity() const;
    void setGravity(Vec3 g);
    /// What QueryTriggerInteraction::UseGlobal means; true at start.
    bool queriesHitTriggers() const;
    void setQueriesHitTriggers(bool hit);

    /// Reads every collider's and kinematic body's pose from its transform.
    void syncTransforms();
    /// Syncs when colliders or bodies were added since the last sync; queries start with it.
    void syncIfPending();
    /// The pairs of objects the broadphase found overlapping at the last step: what the
    /// solver and the trigger pass went on to test.
    int broadphasePairs() const;

    /// Wireframes of the colliders (static grey, bodies orange, triggers green, controllers
    /// cyan), filled only while the debug view is on.
    bool debugView = false;
    std::vector<DebugLine> debugLines();

    // For the character controller: sweeps its capsule, skipping itself and what it ignores.
    std::optional<SweepHit> sweep(const CharacterController& self, Vec3 from, Vec3 to);
    /// A ray against what the controller collides with.
    std::optional<SweepHit> probe(const CharacterController& self, Vec3 from, Vec3 to);
    /// Pushes an overlapping capsule out of what it intersects; returns the correction.
    Vec3 depenetrate(const CharacterController& self, Vec3 at);
    /// Brings a collider's shape and pose up to date with its fields and transform now.
    void moved(Collider& collider);

    // Called by the components.
    void colliderEnabled(Collider& collider);
    void colliderDisabled(Collider& collider);
    void colliderDestroyed(Collider& collider);
    void bodyEnabled(Rigidbody& body);
    void bodyDisabled(Rigidbody& body);
    /// Applies changed fields of the body at once (before a force or velocity call).
    void bodyChanged(Rigidbody& body);
    Vec3 bodyVelocity(const Rigidbody& body) const;
    Vec3 bodyAngularVelocity(const Rigidbody& body) const;
    void setBodyVelocity(Rigidbody& body, Vec3 v);
    void setBodyAngularVelocity(Rigidbody& body, Vec3 w);
    void addForce(Rigidbody& body, Vec3 force, ForceMode mode);
    void addForceAtPosition(Rigidbody& body, Vec3 force, Vec3 position, ForceMode mode);
    void addTorque(Rigidbody& body, Vec3 torque, ForceMode mode);
    void teleport(Rigidbody& body);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
