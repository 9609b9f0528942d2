/*
 * Tells which zombies and player are alive, whether a shot would reach a point, and which way to
 * turn for it. Angles are in degrees, with heading 0 along +z and negative pitch upwards, as
 * `Hands::look` expects.
 */
#include "app/autopilot/Sight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/WeaponBehavior.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>
#include <cmath>

namespace app::sight {

namespace {

// A shot can be stopped by characters and the world's solid objects.
constexpr int kSightMask = WeaponBehavior::kShotMask;

} // namespace

bool living(const EnemyScript& zombie) {
    const CharacterDamage* damage = zombie.gameObject().GetComponent<CharacterDamage>();
    return zombie.EnemyAlive && damage && damage->hitPoints > 0;
}

// `player` is set even when the result is null for a dead player, so callers must test the
// returned view.
const CameraControl* livingPlayerView(engine::World& world, const FPSPlayer*& player) {
    player = world.FindObjectOfType<FPSPlayer>();
    if (!player || player->hitPoints <= 0)
        return nullptr;
    return player->gameObject().GetComponentInChildren<CameraControl>();
}

engine::Vec3 chestOf(const EnemyScript& zombie) {
    return zombie.transform().position() + engine::Vec3::up() * kChestHeight;
}

bool inSight(const EnemyScript& zombie, engine::Vec3 eye, engine::Vec3 point) {
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(eye, point, hit, kSightMask))
        return true;
    // Being stopped by the zombie's own body or a child part still counts as sight; another zombie
    // in between does not.
    return hit.gameObject().GetComponentInParent<EnemyScript>() == &zombie;
}

float wrapDegrees(float a) {
    // The result lies in [-180, 180): 190 gives -170, and 180 gives -180.
    a = std::fmod(a + 180.0f, 360.0f);
    return (a < 0 ? a + 360.0f : a) - 180.0f;
}

float headingTo(engine::Vec3 d) {
    return std::atan2(d.x, d.z) * engine::kRad2Deg;
}

float pitchTo(engine::Vec3 d) {
    return -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::kRad2Deg;
}

float angleBetween(engine::Vec3 a, engine::Vec3 b) {
    // Rounding can push the cosine just past 1, where `acos` returns NaN, hence the clamp.
    float c = engine::dot(a.normalized(), b.normalized());
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * engine::kRad2Deg;
}

} // namespace app::sight
