#include "app/autopilot/Fighter.h"

#include "app/autopilot/Hands.h"
#include "app/autopilot/Sight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>
#include <cmath>

namespace app::autopilot {

namespace {

using engine::Vec3;

constexpr float kSightRange = 45;     // the fog hides what lies further
constexpr float kKeepTarget = 2;      // metres a new zombie must be nearer to take the sights
constexpr float kHuntStop = 8;        // the hunt ends this near; the zombie will come
constexpr float kWalkAligned = 30;    // degrees off the heading at which walking starts
constexpr float kAimRate = 14;        // share of the aim error closed per second (exponential)
constexpr float kMaxTurnSpeed = 360;  // degrees a second, as fast as a thumb swipes
constexpr float kMinTolerance = 1.0f; // degrees: the sights' own wobble
constexpr float kTargetHalfWidth = 0.3f;

} // namespace

void Fighter::fight() {
    const FPSPlayer* player = nullptr;
    const CameraControl* view = sight::livingPlayerView(engine_.world(), player);
    if (!view) {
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
    legs_.reset();
}

std::optional<Fighter::Target> Fighter::pickTarget(Vec3 eye) const {
    std::optional<Target> seen, known, kept;
    for (EnemyScript* zombie : engine_.world().FindObjectsOfType<EnemyScript>()) {
        if (!sight::living(*zombie))
            continue;
        Target t{zombie, sight::chestOf(*zombie), 0, false};
        t.distance = engine::distance(eye, t.chest);
        t.visible = t.distance <= kSightRange && sight::inSight(*zombie, eye, t.chest);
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
    trigger_.shoot(body.weapon, onTarget, target.distance);
    trigger_.reload(body.weapon, true);
    // Out of the spread's reach it closes in; the zombie will notice and come.
    bool closing = target.distance > Trigger::fireRange(body.weapon);
    walk(body.player, {0, closing ? 1.0f : 0.0f});
}

void Fighter::hunt(const Body& body, const Target& target) {
    // Toward where it is, at eye level; the last stretch is the zombie's to cover.
    Vec3 level{target.chest.x, body.eye.y, target.chest.z};
    aim(body.view, level, target.distance);
    trigger_.shoot(body.weapon, false, 0);
    trigger_.reload(body.weapon, false);
    Vec3 ahead = body.view.transform().forward();
    Vec3 to = level - body.eye;
    bool facing = sight::angleBetween({ahead.x, 0, ahead.z}, {to.x, 0, to.z}) < kWalkAligned;
    walk(body.player, {0, facing && target.distance > kHuntStop ? 1.0f : 0.0f});
}

void Fighter::idle(const Body& body) {
    hands_.look(body.view, 0, 0);
    trigger_.shoot(body.weapon, false, 0);
    trigger_.reload(body.weapon, false);
    walk(body.player, {});
}

bool Fighter::aim(const CameraControl& view, Vec3 point, float distance) {
    const float dt = engine_.time().unscaledDeltaTime;
    const Vec3 to = point - view.transform().position();
    float yawError = sight::wrapDegrees(sight::headingTo(to) - view.yaw);
    float pitchError = sight::pitchTo(to) - view.pitch;
    float share = 1.0f - std::exp(-kAimRate * dt);
    float most = kMaxTurnSpeed * dt;
    float turnYaw = std::clamp(yawError * share, -most, most);
    float turnPitch = std::clamp(pitchError * share, -most, most);
    hands_.look(view, turnYaw, turnPitch);
    float tolerance =
        std::max(kMinTolerance, std::atan2(kTargetHalfWidth, distance) * engine::kRad2Deg);
    return sight::angleBetween(view.transform().forward(), to) <= tolerance;
}

void Fighter::walk(const FPSPlayer& player, engine::Vec2 wish) {
    legs_.walk(player, wish, true);
}

} // namespace app::autopilot
