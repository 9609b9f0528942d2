#include "engine/physics/CharacterController.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kMinSkin = 0.001f;
constexpr float kEpsilon = 1e-5f;
// How far past a ledge's edge, and from how high, the face under a foot contact is probed.
constexpr float kProbeInset = 0.02f;
constexpr float kProbeHeight = 0.1f;

struct Step {
    Vec3 at;
    std::optional<SweepHit> hit;
};

Vec3 horizontal(Vec3 v) {
    return {v.x, 0, v.z};
}

/// One capsule move of Move: the up, side and down passes and what they touched.
class MoveSolver {
public:
    MoveSolver(const CharacterController& cc, PhysicsWorld& world, float halfHeight)
        : cc_(cc), world_(world), skin_(std::max(cc.skinWidth, kMinSkin)),
          minWalkableY_(std::cos(cc.slopeLimit * kDeg2Rad)), halfHeight_(halfHeight) {}

    struct Result {
        Vec3 center;
        CollisionFlags flags = CollisionFlags::None;
        bool steepLanding = false;
    };

    Result run(Vec3 center, Vec3 motion, float lift) {
        Result r{center};
        footY_ = center.y - halfHeight_;
        const float rise = std::max(motion.y, 0.0f);
        float stepped = 0;
        if (rise + lift > 0) {
            Step up = sweep(r.center, r.center + Vec3::up() * (rise + lift));
            const float climbed = up.at.y - r.center.y;
            if (up.hit && climbed < rise)
                r.flags = r.flags | CollisionFlags::Above;
            stepped = std::max(0.0f, climbed - rise);
            r.center = up.at;
        }
        slide(r, horizontal(motion));
        descend(r, stepped + std::max(-motion.y, 0.0f), horizontal(motion), stepped > 0);
        return r;
    }

private:
    /// Moves toward `to` and stops a skin's width (measured along the surface normal) short.
    Step sweep(Vec3 from, Vec3 to) {
        std::optional<SweepHit> hit = world_.sweep(cc_, from, to);
        if (!hit)
            return {to, std::nullopt};
        const Vec3 motion = to - from;
        const float length = motion.length();
        const Vec3 dir = motion / length;
        const float approach = std::max(-dot(dir, hit->normal), 0.1f);
        const float travel = std::max(0.0f, hit->fraction * length - skin_ / approach);
        return {from + dir * travel, hit};
    }

    bool walkable(Vec3 normal) const { return normal.y >= minWalkableY_; }

    /// A slope met on the side is walked up when it is walkable and starts within a step of
    /// the feet; the rounded foot meeting an edge higher up must not lift the capsule over it.
    bool climbable(const SweepHit& hit) const {
        return walkable(hit.normal) && hit.point.y - footY_ <= cc_.stepOffset + skin_;
    }

    /// The face under a contact of the capsule's foot: a ledge's edge counts as its top.
    bool walkableUnder(const SweepHit& hit, Vec3 along) const {
        if (walkable(hit.normal))
            return true;
        Vec3 inward = horizontal(-hit.normal).normalized();
        if (inward.sqrLength() == 0)
            inward = along.normalized();
        const Vec3 p = hit.point + inward * kProbeInset;
        std::optional<SweepHit> face =
            world_.probe(cc_, p + Vec3::up() * kProbeHeight, p - Vec3::up() * kProbeHeight);
        return face && walkable(face->normal);
    }

    void slide(Result& r, Vec3 motion) {
        Vec3 remaining = motion;
        for (int i = 0; i < kSlideIterations && remaining.sqrLength() > kEpsilon * kEpsilon; ++i) {
            const Vec3 target = r.center + remaining;
            Step s = sweep(r.center, target);
            r.center = s.at;
            if (!s.hit)
                return;
            Vec3 n = s.hit->normal;
            if (!climbable(*s.hit)) {
                // Walls, steep slopes and edges above a step are not climbed: slide level.
                r.flags = r.flags | CollisionFlags::Sides;
                n = horizontal(n).normalized();
                if (n.sqrLength() == 0)
                    return;
            }
            remaining = target - r.center;
            remaining -= n * dot(remaining, n);
            if (dot(remaining, motion) <= 0)
                return;
        }
    }

    void descend(Result& r, float distance, Vec3 along, bool lifted) {
        if (distance <= 0)
            return;
        const float fromY = r.center.y;
        Step down = sweep(r.center, r.center - Vec3::up() * distance);
        r.center = down.at;
        if (!down.hit)
            return;
        const bool withinStep = down.hit->point.y - footY_ <= cc_.stepOffset + skin_;
        if (lifted && !withinStep) {
            r.steepLanding = true; // landed on something higher than a step: no step
            return;
        }
        if (walkableUnder(*down.hit, along)) {
            r.flags = r.flags | CollisionFlags::Below;
            return;
        }
        // Too steep to stand on: what is left of the fall slides down the slope.
        r.steepLanding = true;
        const Vec3 n = down.hit->normal;
        Vec3 rest = Vec3::up() * -(distance - (fromY - down.at.y));
        rest -= n * dot(rest, n);
        slide(r, rest);
    }

    const CharacterController& cc_;
    PhysicsWorld& world_;
    float skin_;
    float minWalkableY_;
    float halfHeight_;
    float footY_ = 0;
};

} // namespace

ColliderShape CharacterController::shape() const {
    const Vec3 s = transform().lossyScale();
    ColliderShape out;
    out.kind = ColliderShape::Kind::Capsule;
    out.axis = 1;
    out.center = engine::scale(center, s);
    out.radius = std::abs(radius) * std::max(std::abs(s.x), std::abs(s.z));
    out.height = std::max(std::abs(height) * std::abs(s.y), 2 * out.radius);
    return out;
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!isActiveAndEnabled() || motion.length() < minMoveDistance)
        return flags_;
    PhysicsWorld& world = currentSystem<PhysicsWorld>();
    world.moved(*this);
    Transform& t = transform();
    const Vec3 start = t.position();
    const ColliderShape capsule = shape();
    const Vec3 offset = capsule.center;
    Vec3 center = start + offset;
    center += world.depenetrate(*this, center);

    MoveSolver solver(*this, world, capsule.height / 2);
    const bool mayStep =
        stepOffset > 0 && isGrounded() && motion.y <= 0 && (motion.x != 0 || motion.z != 0);
    MoveSolver::Result r = solver.run(center, motion, mayStep ? stepOffset : 0);
    if (mayStep && r.steepLanding)
        r = solver.run(center, motion, 0); // a step onto a steep face is no step

    t.setPosition(r.center - offset);
    world.moved(*this);
    flags_ = r.flags;
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (t.position() - start) / dt : Vec3{};
    return flags_;
}

} // namespace engine
