#include "app/autopilot/Trigger.h"

#include "app/autopilot/Hands.h"
#include "game/player/WeaponBehavior.h"

#include <algorithm>
#include <cmath>

namespace app::autopilot {

namespace {

constexpr const char* kFire = "Fire";
constexpr const char* kReload = "Reload";

constexpr float kSightRange = 45; // the fog hides what lies further
// A weapon is fired at a zombie once most of its spread lands on the zombie's body.
constexpr float kSpreadShare = 0.7f;
constexpr float kNearestFire = 8; // wide guns still fire at this range
constexpr float kTargetHalfWidth = 0.3f;
constexpr float kReloadShare = 0.5f; // reload out of sight when the magazine is below this

} // namespace

float Trigger::fireRange(const WeaponBehavior* weapon) {
    if (!weapon)
        return 0;
    float cone = std::tan(weapon->spread * kSpreadShare * engine::kDeg2Rad);
    float landing = cone > 0 ? kTargetHalfWidth / cone : weapon->range;
    return std::clamp(landing, kNearestFire, std::min(weapon->range, kSightRange));
}

void Trigger::shoot(const WeaponBehavior* weapon, bool onTarget, float distance) {
    bool fire = weapon && onTarget && distance <= fireRange(weapon) && !weapon->reloading &&
                weapon->bulletsLeft > 0;
    if (fire && !weapon->automatic) {
        // One press a shot: let go every other frame.
        pulse_ = !pulse_;
        fire = pulse_;
    }
    hands_.hold(kFire, fire);
}

void Trigger::reload(const WeaponBehavior* weapon, bool inSight) {
    if (hands_.holding(kReload)) {
        hands_.hold(kReload, false);
        return;
    }
    if (!weapon || weapon->reloading || weapon->ammo <= 0)
        return;
    bool empty = weapon->bulletsLeft == 0;
    bool low = weapon->bulletsLeft < weapon->bulletsPerClip * kReloadShare;
    if (empty || (!inSight && low))
        hands_.hold(kReload, true);
}

} // namespace app::autopilot
