#include "app/balance/Perception.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/WeaponBehavior.h"

#include <cmath>

namespace app::balance {

namespace {

// What stops a shot stops the eye: characters and the world's solid objects.
constexpr int kSightMask = WeaponBehavior::kShotMask;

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

bool Perception::sees(const View& view, const engine::GameObject& target,
                      std::span<const engine::Vec3> points) {
    for (engine::Vec3 point : points)
        if (inFrame(view, point) && clearLine(view.eye, point, target))
            return true;
    return false;
}

} // namespace app::balance
