/*
 * Answers ray, sphere, overlap and capsule queries against the collision worlds. Each public
 * method first calls syncIfPending, so that shapes stand where their objects are, then runs one
 * callback object over the worlds through eachWorld and maps the raw result to a collider. The
 * general queries filter by layer mask and trigger choice in acceptsQuery; sweep, depenetrate and
 * probe serve character movement and filter with blocksController. Since a single callback visits
 * the worlds in turn, the closest fraction found in one limits the search in the next. Nothing
 * here moves a game object; results are only returned.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {

// Keeps the end point finite when a caller passes an infinite distance. Fractions are later
// multiplied by the capped length, so distances still come out right.
constexpr float kMaxCastDistance = 1.0e5f;

} // namespace

bool PhysicsWorld::Impl::acceptsQuery(const btCollisionObject* o, int layerMask,
                                      bool triggers) const {
    const ObjectPhysics* owner = ownerOf(o);
    // Bit n of the mask admits layer n. Mask 5 (binary 101) admits layers 0 and 2; for layer 1, 5
    // >> 1 is 2, whose lowest bit is 0. The unsigned cast keeps a mask with its top bit set from
    // being shifted as a negative number.
    if (!((static_cast<unsigned>(layerMask) >> owner->layer) & 1u))
        return false;
    return triggers || !isTrigger(o);
}

// Decides what can stop a controller. Its own object, triggers, ignored layers and ignored pairs
// are let through; anything else blocks.
bool PhysicsWorld::Impl::blocksController(const btCollisionObject* o,
                                          const ColliderEntry& self) const {
    if (o == self.object.get() || isTrigger(o))
        return false;
    const ObjectPhysics* owner = ownerOf(o);
    // The whole owner is compared, so other colliders and the body on the controller's own object
    // do not hold it back.
    if (owner == self.owner || rules.layersIgnored(owner->layer, self.owner->layer))
        return false;
    // The user index must be checked before the cast, because for a body the pointer refers to an
    // ObjectPhysics instead.
    if (o->getUserIndex() == kStandaloneCollider)
        return !rules.pairIgnored(
            *self.collider, *static_cast<const ColliderEntry*>(o->getUserPointer())->collider);
    // A body is a single Bullet object, so the answer is for all of it: an ignore rule with one of
    // its solid parts lets the controller pass the whole body.
    for (const auto& e : owner->colliders)
        if (e->inBody && rules.pairIgnored(*self.collider, *e->collider))
            return false;
    return true;
}

// An explicit choice by the caller wins; UseGlobal falls through to the world's own setting.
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
    // The body found by rebuild's walk up the parents. It may sit on a parent of the collider's
    // object, and is null when there is none.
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
    // Which part of the object was hit, or -1 when Bullet names none. colliderOf needs it to pick
    // the collider within a compound.
    int child;
    // Share of the way from start to end, from 0 to 1. Callers multiply it by the length: 0.25 of
    // 40 is a distance of 10.
    float fraction;
    Vec3 point;
    Vec3 normal;
};

/// Ray results filtered by layer mask and trigger choice; keeps the nearest or all.
template <class Accept>
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(Accept accept, bool all, btVector3 from, btVector3 to)
        : accept(accept), all(all), from(from), to(to) {
        // Triangles facing away from the ray are skipped, so a mesh is hit only from its front.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    // Replaces Bullet's own test of groups and masks, so the groups chosen when objects were added
    // have no say in queries.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // Bullet may hand over the normal in the object's own space; it is turned to world space
        // before it is compared with the ray.
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        // A ray leaving a shape it started in reports the far side: not a hit.
        if (n.dot(to - from) > 0)
            return m_closestHitFraction;
        // For a compound Bullet puts the child's index in this field, for a mesh the triangle's.
        // Meshes are kept out of compounds, so the two meanings do not mix within one object.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        RawHit hit{r.m_collisionObject, child, static_cast<float>(r.m_hitFraction),
                   fromBt(from.lerp(to, r.m_hitFraction)), fromBt(n)};
        m_collisionObject = r.m_collisionObject;
        // Returning the fraction unchanged tells Bullet not to shorten the ray, so hits farther
        // along are still reported.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // In nearest mode the list holds at most one hit. After a hit at 0.6 the ray ends there:
        // one at 0.3 would replace it, and one at 0.8 is no longer looked for.
        hits.assign(1, hit);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    Accept accept;
    bool all;
    btVector3 from, to;
    std::vector<RawHit> hits;
};

// Keeps the nearest accepted hit of a moving convex shape. The direction is normalized here, so
// callers may pass a motion of any length other than zero.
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
        // Shortens the sweep to this hit, so that a later one replaces it only if it is nearer,
        // also in the next world.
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

// Passes contact points between a probe and its surroundings to `onContact`, with the other
// object, its part index, the distance and a normal. The distance is negative when the two
// overlap. One object can give several points, so receivers must cope with repeats.
template <class Accept, class OnContact>
struct ContactCallback : btCollisionWorld::ContactResultCallback {
    ContactCallback(const btCollisionObject* probe, Accept accept, OnContact onContact)
        : probe(probe), accept(accept), onContact(onContact) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Bullet may pass the probe as either side of the pair. The other object, its index and
        // the sign of the normal all follow from this.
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

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
    syncIfPending();
    const Vec3 dir = direction.normalized();
    const float length = std::min(maxDistance, kMaxCastDistance);
    // Written as !(length > 0) so that a NaN distance is refused along with zero and negative
    // ones.
    if (dir.sqrLength() == 0 || !(length > 0))
        return false;
    const bool withTriggers = impl_->hitTriggers(triggers);
    auto accept = [&](const btCollisionObject* o) {
        return impl_->acceptsQuery(o, layerMask, withTriggers);
    };
    RayCallback cb(accept, false, toBt(origin), toBt(origin + dir * length));
    // The same callback goes through the worlds one after another, which leaves the nearest hit
    // overall.
    impl_->eachWorld([&](btCollisionWorld& w) { w.rayTest(cb.from, cb.to, cb); });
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
    impl_->eachWorld([&](btCollisionWorld& w) { w.rayTest(cb.from, cb.to, cb); });
    // Bullet reports hits in no order of distance, and the worlds are searched one after another.
    // Sorting first makes the first hit seen on a collider its nearest, which the loop below
    // relies on.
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

// The reported distance is how far the sphere's center travels, not how far away the touched point
// is. With radius 1 and a wall 10 ahead the distance is 9. Shapes the sphere already touches at
// the start are not reported.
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
    impl_->eachWorld([&](btCollisionWorld& w) {
        w.convexSweepTest(&sphere, toBt(origin, {}), toBt(origin + dir * length, {}), cb);
    });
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
    // A temporary object that is never added to a world; contactTest needs only its shape and
    // transform.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBt(center, {}));
    auto accept = [&](const btCollisionObject* o) {
        return impl_->acceptsQuery(o, layerMask, withTriggers);
    };
    auto onContact = [&](const btCollisionObject* other, int child, float dist, Vec3) {
        ColliderEntry* e = Impl::colliderOf(other, child);
        // A positive distance means a gap, so only touching or overlapping shapes count. The
        // search through `out` keeps a collider with several contact points from being listed
        // twice.
        if (e && dist <= 0 && std::find(out.begin(), out.end(), e->collider) == out.end())
            out.push_back(e->collider);
    };
    ContactCallback cb(&probe, accept, onContact);
    impl_->eachWorld([&](btCollisionWorld& w) { w.contactTest(&probe, cb); });
    return out;
}

// Moves the controller's capsule from one place to another and returns the first thing that stops
// it. `from` and `to` are positions of the shape itself, so the collider's center offset must
// already be included. The fraction tells the caller how much of the motion is free.
std::optional<SweepHit> PhysicsWorld::sweep(const CharacterController& self, Vec3 from, Vec3 to) {
    syncIfPending();
    ColliderEntry* me = impl_->entryOf(self);
    // A controller that is not enabled has no entry and, like one without a shape, meets nothing.
    if (!me || !me->shape)
        return std::nullopt;
    const Vec3 motion = to - from;
    if (motion.sqrLength() == 0)
        return std::nullopt;
    auto accept = [&](const btCollisionObject* o) { return impl_->blocksController(o, *me); };
    // A capsule sliding down beside a wall meets its face at a glancing angle: not a stop.
    constexpr float kGrazing = 0.05f;
    // For a fall straight down, a wall with normal (1, 0, 0) gives a dot product of 0, which is
    // not below -0.05, and is ignored. A floor with normal (0, 1, 0) gives -1 and stops the
    // capsule. Start hits are on, so a surface already touched blocks at fraction 0.
    SweepCallback cb(accept, motion, kGrazing, true);
    // The cast needs the controller's shape to be convex. The rotation is left at identity to
    // match colliderPose, which keeps controllers upright.
    impl_->eachWorld([&](btCollisionWorld& w) {
        w.convexSweepTest(static_cast<btConvexShape*>(me->shape.get()), toBt(from, {}),
                          toBt(to, {}), cb);
    });
    if (!cb.found)
        return std::nullopt;
    ColliderEntry* e = Impl::colliderOf(cb.hit.object, cb.hit.child);
    return SweepHit{e ? e->collider : nullptr, cb.hit.fraction, cb.hit.point,
                    cb.hit.normal.normalized()};
}

// Finds the offset that brings an overlapping controller out of its surroundings and returns it
// for the caller to apply. It is zero when nothing overlaps.
Vec3 PhysicsWorld::depenetrate(const CharacterController& self, Vec3 at) {
    syncIfPending();
    ColliderEntry* me = impl_->entryOf(self);
    if (!me || !me->shape)
        return {};
    // Leaving one wall can press the capsule into another, so the test is repeated from the
    // corrected place. After the last pass the sum is returned even if some overlap remains.
    constexpr int kPasses = 4;
    btCollisionObject probe;
    // The shape is borrowed: a btCollisionObject does not own it, so the entry's shape outlives
    // the probe.
    probe.setCollisionShape(me->shape.get());
    Vec3 total;
    for (int pass = 0; pass < kPasses; ++pass) {
        probe.setWorldTransform(toBt(at + total, {}));
        Vec3 push;
        auto accept = [&](const btCollisionObject* o) { return impl_->blocksController(o, *me); };
        auto onContact = [&](const btCollisionObject*, int, float dist, Vec3 normal) {
            // Pushes out along the normal by the depth. A distance of -0.1 with normal (0, 1, 0)
            // adds (0, 0.1, 0). Contacts without a usable normal are skipped.
            if (dist < 0 && normal.sqrLength() > 0)
                push += normal.normalized() * -dist;
        };
        ContactCallback cb(&probe, accept, onContact);
        impl_->eachWorld([&](btCollisionWorld& w) { w.contactTest(&probe, cb); });
        // The length is squared, so this ends the loop once the push is shorter than 0.00001.
        if (push.sqrLength() < 1e-10f)
            break;
        total += push;
    }
    return total;
}

// Casts a thin ray with the controller's filter, so it meets only what would block that
// controller. The shape is not used, hence an entry alone is enough.
std::optional<SweepHit> PhysicsWorld::probe(const CharacterController& self, Vec3 from, Vec3 to) {
    syncIfPending();
    ColliderEntry* me = impl_->entryOf(self);
    if (!me)
        return std::nullopt;
    auto accept = [&](const btCollisionObject* o) { return impl_->blocksController(o, *me); };
    RayCallback cb(accept, false, toBt(from), toBt(to));
    impl_->eachWorld([&](btCollisionWorld& w) { w.rayTest(cb.from, cb.to, cb); });
    if (cb.hits.empty())
        return std::nullopt;
    const RawHit& h = cb.hits.front();
    ColliderEntry* e = Impl::colliderOf(h.object, h.child);
    // The fraction is relative to the way from `from` to `to`, as in sweep. The collider is null
    // if the hit cannot be matched to an entry.
    return SweepHit{e ? e->collider : nullptr, h.fraction, h.point, h.normal.normalized()};
}

} // namespace engine
