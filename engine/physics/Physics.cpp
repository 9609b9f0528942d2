/*
 * Static front for the physics world: each call fetches the current PhysicsWorld and forwards to
 * it, holding no state here. Gravity, the ignore rules and the trigger setting are thus read from
 * and written to the world itself.
 */
#include "engine/physics/Physics.h"

#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Looked up on every call instead of being stored, so no reference is kept from one call to the
// next.
PhysicsWorld& world() {
    return currentSystem<PhysicsWorld>();
}
} // namespace

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return world().raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

// Passes a null hit, for callers that need only a yes or no.
bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return world().raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return world().raycastAll(origin, direction, maxDistance, layerMask, triggers);
}

// A raycast limited to the segment. The direction goes in unnormalized, with the length given
// separately: from (0, 0, 0) to (0, 3, 4) the direction is (0, 3, 4) and the distance 5.
bool Physics::Linecast(Vec3 start, Vec3 end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    return world().raycast(start, end - start, distance(start, end), layerMask, triggers, &hit);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return world().sphereCast(origin, radius, direction, maxDistance, layerMask, triggers, &hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return world().overlapSphere(center, radius, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    world().ignoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return world().layerCollisionIgnored(layer1, layer2);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    world().ignoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(Collider& a, Collider& b) {
    return world().collisionIgnored(a, b);
}

Vec3 Physics::gravity() {
    return world().gravity();
}

void Physics::setGravity(Vec3 g) {
    world().setGravity(g);
}

bool Physics::queriesHitTriggers() {
    return world().queriesHitTriggers();
}

// Affects only queries made with UseGlobal; Ignore and Collide state their own choice.
void Physics::setQueriesHitTriggers(bool hit) {
    world().setQueriesHitTriggers(hit);
}

// For code that moves a transform and then queries within the same Update, where the world would
// otherwise still hold the pose from its last sync.
void Physics::SyncTransforms() {
    world().syncTransforms();
}

} // namespace engine
