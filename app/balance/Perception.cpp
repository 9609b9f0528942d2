/*
 * Decides what a simulated person could notice from a given view. Sight needs a point that is both
 * inside the camera's frame and joined to the eye by a free line; hearing needs only distance and
 * gives a bearing to the side.
 */
#include "app/balance/Perception.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/WeaponBehavior.h"

#include <algorithm>
#include <cmath>

namespace app::balance {

namespace {

// What stops a shot stops the eye: characters and the world's solid objects.
constexpr int kSightMask = WeaponBehavior::kShotMask;

// A ray may hit a child of the target, such as a limb, so the parents are searched as well.
bool partOf(const engine::GameObject* object, const engine::GameObject& target) {
    for (; object; object = object->transform().parent())
        if (object == &target)
            return true;
    return false;
}

} // namespace

bool Perception::inFrame(const View& view, engine::Vec3 point) {
    const engine::Vec3 d = point - view.eye;
    const float ahead = engine::dot(d, view.forward);
    if (ahead < kNear || d.length() > kSightRange)
        return false;
    // The frame's half height at one unit ahead. A vertical field of 90 degrees gives 1, so at 10
    // units ahead a point may lie 10 up or down and, with an aspect of 1.5, 15 to either side.
    const float high = std::tan(view.verticalFov * 0.5f * engine::kDeg2Rad);
    return std::fabs(engine::dot(d, view.up)) <= high * ahead &&
           std::fabs(engine::dot(d, view.right)) <= high * view.aspect * ahead;
}

bool Perception::clearLine(engine::Vec3 eye, engine::Vec3 point, const engine::GameObject& target) {
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(eye, point, hit, kSightMask))
        return true;
    return partOf(&hit.gameObject(), target);
}

// One visible point is enough, so a target half behind cover is seen; with no points it isn't.
bool Perception::sees(const View& view, const engine::GameObject& target,
                      std::span<const engine::Vec3> points) {
    for (engine::Vec3 point : points)
        if (inFrame(view, point) && clearLine(view.eye, point, target))
            return true;
    return false;
}

std::optional<float> Perception::heardBearing(const View& view, engine::Vec3 source, float reach) {
    engine::Vec3 d = source - view.eye;
    d.y = 0;
    const float distance = d.length();
    if (distance > reach)
        return std::nullopt;
    if (distance < kNear)
        return 0.0f;
    // Rounding can push the product just past 1, where asin gives no number. The bearing stays
    // within 90 degrees either way, positive to the right, and doesn't tell front from back: a
    // source 150 degrees round to the right is heard at 30.
    const float side = std::clamp(engine::dot(d / distance, view.right), -1.0f, 1.0f);
    return std::asin(side) * engine::kRad2Deg;
}

} // namespace app::balance
