#include "app/autopilot/Fighter.h"

#include "app/autopilot/Hands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>
#include <cmath>

namespace app::autopilot {

namespace {

using engine::Vec3;

constexpr const char* kFire = "Fire";
constexpr const char* kReload = "Reload";
constexpr const char* kForward = "Forward";
constexpr const char* kBack = "Back";
constexpr const char* kLeft = "Left";
constexpr const char* kRight = "Right";
constexpr const char* kLookX = "Mouse X";
constexpr const char* kLookY = "Mouse Y";

constexpr float kChestHeight = 1.2f;
constexpr float kSightRange = 45; // the fog hides what lies further
// A weapon is fired at a zombie once most of its spread lands on the zombie's body.
constexpr float kSpreadShare = 0.7f;
constexpr float kNearestFire = 8;     // wide guns still fire at this range
constexpr float kTooClose = 5.5f;     // a zombie nearer than this gets to strike soon
constexpr float kKeepTarget = 2;      // metres a new zombie must be nearer to take the sights
constexpr float kHuntStop = 8;        // the hunt ends this near; the zombie will come
constexpr float kWalkAligned = 30;    // degrees off the heading at which walking starts
constexpr float kAimRate = 14;        // share of the aim error closed per second (exponential)
constexpr float kMaxTurnSpeed = 360;  // degrees a second, as fast as a thumb swipes
constexpr float kMinTolerance = 1.0f; // degrees: the sights' own wobble
constexpr float kTargetHalfWidth = 0.3f;
constexpr float kReloadShare = 0.5f; // reload out of sight when the magazine is below this
constexpr double kWallCheck = 0.5;   // seconds between checks that the walk gets anywhere
constexpr float kStuckDistance = 0.4f;
constexpr double kSideStepSeconds = 1.0;
constexpr float kStickDeadZone = 0.35f; // share of a direction worth a key
// A shot can be stopped by characters and the world's solid objects.
constexpr int kSightMask = WeaponBehavior::kShotMask;

/// How far this weapon's shots still land on a zombie's body, mostly.
float fireRange(const WeaponBehavior* weapon) {
    if (!weapon)
        return 0;
    float cone = std::tan(weapon->spread * kSpreadShare * engine::kDeg2Rad);
    float landing = cone > 0 ? kTargetHalfWidth / cone : weapon->range;
    return std::clamp(landing, kNearestFire, std::min(weapon->range, kSightRange));
}

bool living(const EnemyScript& zombie) {
    const CharacterDamage* damage = zombie.gameObject().GetComponent<CharacterDamage>();
    return zombie.EnemyAlive && damage && damage->hitPoints > 0;
}

/// Nothing but the zombie itself stands between the eye and its chest.
bool inSight(const EnemyScript& zombie, Vec3 eye, Vec3 chest) {
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(eye, chest, hit, kSightMask))
        return true;
    return hit.gameObject().GetComponentInParent<EnemyScript>() == &zombie;
}

float wrapDegrees(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    return (a < 0 ? a + 360.0f : a) - 180.0f;
}

float headingTo(Vec3 d) {
    return std::atan2(d.x, d.z) * engine::kRad2Deg;
}

float pitchTo(Vec3 d) {
    return -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::kRad2Deg;
}

float angleBetween(Vec3 a, Vec3 b) {
    float c = engine::dot(a.normalized(), b.normalized());
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * engine::kRad2Deg;
}

} // namespace

void Fighter::fight() {
    const FPSPlayer* player = engine_.world().FindObjectOfType<FPSPlayer>();
    const CameraControl* view =
        player ? player->gameObject().GetComponentInChildren<CameraControl>() : nullptr;
    if (!view || player->hitPoints <= 0) {
        standDown();
        return;
    }
    const PlayerWeapons* weapons = player->PlayerWeaponsComponent.get();
    Body body{*player, *view, weapons ? weapons->current() : nullptr, view->transform().position()};
    std::optional<Target> target = pickTarget(body.eye);
    target_ = target ? target->zombie : nullptr;
    if (!target)
        idle(body);
    else if (target->visible)
        engage(body, *target);
    else
        hunt(body, *target);
}

void Fighter::standDown() {
    target_ = {};
    hands_.releaseAll();
    checkTime_ = -1;
    sideStepUntil_ = -1;
}

std::optional<Fighter::Target> Fighter::pickTarget(Vec3 eye) const {
    std::optional<Target> seen, known, kept;
    for (EnemyScript* zombie : engine_.world().FindObjectsOfType<EnemyScript>()) {
        if (!living(*zombie))
            continue;
        Target t{zombie, zombie->transform().position() + Vec3::up() * kChestHeight, 0, false};
        t.distance = engine::distance(eye, t.chest);
        t.visible = t.distance <= kSightRange && inSight(*zombie, eye, t.chest);
        if (t.visible && (!seen || t.distance < seen->distance))
            seen = t;
        if (!known || t.distance < known->distance)
            known = t;
        if (t.visible && zombie == target_.get())
            kept = t;
    }
    // The sights stay on their zombie unless another is clearly nearer.
    if (kept && seen && kept->distance <= seen->distance + kKeepTarget)
        return kept;
    return seen ? seen : known;
}

void Fighter::engage(const Body& body, const Target& target) {
    bool onTarget = aim(body.view, target.chest, target.distance);
    shoot(body.weapon, onTarget, target.distance);
    reload(body.weapon, true);
    // Out of the spread's reach it closes in; the zombie will notice and come.
    bool closing = target.distance > fireRange(body.weapon);
    walk(body.player, {0, closing ? 1.0f : 0.0f});
}

void Fighter::hunt(const Body& body, const Target& target) {
    // Toward where it is, at eye level; the last stretch is the zombie's to cover.
    Vec3 level{target.chest.x, body.eye.y, target.chest.z};
    aim(body.view, level, target.distance);
    shoot(body.weapon, false, 0);
    reload(body.weapon, false);
    Vec3 ahead = body.view.transform().forward();
    Vec3 to = level - body.eye;
    bool facing = angleBetween({ahead.x, 0, ahead.z}, {to.x, 0, to.z}) < kWalkAligned;
    walk(body.player, {0, facing && target.distance > kHuntStop ? 1.0f : 0.0f});
}

void Fighter::idle(const Body& body) {
    hands_.axis(kLookX, 0);
    hands_.axis(kLookY, 0);
    shoot(body.weapon, false, 0);
    reload(body.weapon, false);
    walk(body.player, {});
}

bool Fighter::aim(const CameraControl& view, Vec3 point, float distance) {
    const float dt = engine_.time().unscaledDeltaTime;
    const Vec3 to = point - view.transform().position();
    float yawError = wrapDegrees(headingTo(to) - view.yaw);
    float pitchError = pitchTo(to) - view.pitch;
    float share = 1.0f - std::exp(-kAimRate * dt);
    float most = kMaxTurnSpeed * dt;
    float turnYaw = std::clamp(yawError * share, -most, most);
    float turnPitch = std::clamp(pitchError * share, -most, most);
    // The camera adds the look axes, times its rates, once a frame; up looks up unless the
    // player inverted the look.
    auto per = [](float rate) { return std::fabs(rate) > 0 ? rate : 1.0f; };
    hands_.axis(kLookX, turnYaw / per(view.mouseYawRate()));
    hands_.axis(kLookY, -turnPitch / per(view.mousePitchRate()));
    float tolerance =
        std::max(kMinTolerance, std::atan2(kTargetHalfWidth, distance) * engine::kRad2Deg);
    return angleBetween(view.transform().forward(), to) <= tolerance;
}

void Fighter::shoot(const WeaponBehavior* weapon, bool onTarget, float distance) {
    bool fire = weapon && onTarget && distance <= fireRange(weapon) && !weapon->reloading &&
                weapon->bulletsLeft > 0;
    if (fire && !weapon->automatic) {
        // One press a shot: let go every other frame.
        pulse_ = !pulse_;
        fire = pulse_;
    }
    hands_.hold(kFire, fire);
}

void Fighter::reload(const WeaponBehavior* weapon, bool inSight) {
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

engine::Vec2 Fighter::escape(const FPSPlayer& player) const {
    // Away from every zombie within striking reach, the nearer the stronger.
    const Vec3 feet = player.transform().position();
    Vec3 away;
    for (const EnemyScript* zombie : engine_.world().FindObjectsOfType<EnemyScript>()) {
        Vec3 from = feet - zombie->transform().position();
        from.y = 0;
        float d = from.length();
        if (living(*zombie) && d < kTooClose && d > 0)
            away = away + from * ((kTooClose - d) / (kTooClose * d));
    }
    if (away.length() == 0)
        return {};
    Vec3 right = player.transform().right(), ahead = player.transform().forward();
    return engine::Vec2{engine::dot(away, right), engine::dot(away, ahead)}.normalized();
}

void Fighter::walk(const FPSPlayer& player, engine::Vec2 wish) {
    if (engine::Vec2 away = escape(player); away.length() > 0)
        wish = away;
    const double now = engine_.time().realtime;
    const Vec3 position = player.transform().position();
    bool stepping = now < sideStepUntil_;
    hands_.hold(kForward, wish.y > kStickDeadZone);
    hands_.hold(kBack, wish.y < -kStickDeadZone);
    hands_.hold(kRight, stepping ? stepRight_ : wish.x > kStickDeadZone);
    hands_.hold(kLeft, stepping ? !stepRight_ : wish.x < -kStickDeadZone);
    if (wish.length() == 0) {
        checkTime_ = -1;
        return;
    }
    if (checkTime_ >= 0 && now - checkTime_ < kWallCheck)
        return;
    Vec3 moved = position - checkedAt_;
    moved.y = 0;
    if (checkTime_ >= 0 && moved.length() < kStuckDistance && !stepping) {
        // Something solid is in the way: a step to one side, then on again.
        stepRight_ = std::bernoulli_distribution(0.5)(random_);
        sideStepUntil_ = now + kSideStepSeconds;
    }
    checkTime_ = now;
    checkedAt_ = position;
}

} // namespace app::autopilot
