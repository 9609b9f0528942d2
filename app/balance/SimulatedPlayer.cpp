#include "app/balance/SimulatedPlayer.h"

#include "app/autopilot/Sight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "game/player/AmmoPickup.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app::balance {

namespace {

using engine::Vec3;
namespace sight = app::sight;

constexpr const char* kFirstWeaponKey = "Select Weapon 1";
constexpr float kFeetHeight = 0.3f, kHeadHeight = 1.65f;
constexpr double kMemory = 1.5;       // seconds a zombie out of view is still where it was seen
constexpr float kKeepTarget = 2;      // metres a new zombie must be nearer to take the sights
constexpr float kHuntStop = 10;       // the walk toward a heard zombie ends this near
constexpr float kAmmoReach = 25;      // ammunition further off is not worth the walk
constexpr float kWalkAligned = 30;    // degrees off the heading at which walking starts
constexpr float kMinTolerance = 0.5f; // degrees: the narrowest a body looks
constexpr float kTargetHalfWidth = 0.3f;
constexpr float kScreenAspect = 16.0f / 9.0f;

Vec3 level(Vec3 point, float height) {
    return {point.x, height, point.z};
}

} // namespace

SimulatedPlayer::SimulatedPlayer(engine::Engine& engine, const Profile& profile, std::uint32_t seed)
    : engine_(engine), profile_(profile), random_(seed), hands_(engine),
      legs_(engine, hands_, random_), trigger_(hands_), wander_(profile.aimError, seed + 1),
      turn_(profile.turnRate) {}

Perception::View SimulatedPlayer::viewOf(const CameraControl& view) {
    const engine::Transform& t = view.transform();
    float fov = view.CameraComponent ? view.CameraComponent->fieldOfView : view.normalFov;
    return {t.position(), t.forward(), t.right(), t.up(), fov, kScreenAspect};
}

void SimulatedPlayer::play() {
    const FPSPlayer* player = nullptr;
    const CameraControl* view = sight::livingPlayerView(engine_.world(), player);
    if (!view) {
        standDown();
        return;
    }
    const PlayerWeapons* weapons = player->PlayerWeaponsComponent.get();
    Body body{*player, *view, weapons ? weapons->current() : nullptr, viewOf(*view)};
    const double now = engine_.time().realtime;
    wander_.step(engine_.time().unscaledDeltaTime);
    look(body, now);
    switchWhenDry(body);
    if (const Sighting* target = pick(body, now)) {
        target_ = target->zombie;
        engage(body, *target);
        return;
    }
    target_ = {};
    if (std::optional<Vec3> ammo = ammoInView(body))
        fetch(body, *ammo);
    else
        search(body);
}

void SimulatedPlayer::standDown() {
    target_ = {};
    hands_.releaseAll();
    legs_.reset();
}

void SimulatedPlayer::look(const Body& body, double now) {
    for (EnemyScript* zombie : engine_.world().FindObjectsOfType<EnemyScript>()) {
        if (!sight::living(*zombie))
            continue;
        const Vec3 feet = zombie->transform().position();
        const std::array<Vec3, 3> points{feet + Vec3::up() * kFeetHeight, sight::chestOf(*zombie),
                                         feet + Vec3::up() * kHeadHeight};
        if (!Perception::sees(body.eye, zombie->gameObject(), points))
            continue;
        auto [it, fresh] = seen_.try_emplace(&zombie->gameObject());
        Sighting& s = it->second;
        if (fresh || now - s.lastSeen > kMemory)
            s = {zombie, now, now, feet};
        s.lastSeen = now;
        s.lastAt = feet;
    }
    std::erase_if(seen_, [&](const auto& entry) {
        const Sighting& s = entry.second;
        return !s.zombie || !sight::living(*s.zombie) || now - s.lastSeen > kMemory;
    });
}

const SimulatedPlayer::Sighting* SimulatedPlayer::pick(const Body& body, double now) {
    const Sighting *nearest = nullptr, *kept = nullptr;
    float nearestDistance = 0, keptDistance = 0;
    for (const auto& [object, s] : seen_) {
        if (s.lastSeen < now || now - s.firstSeen < profile_.reaction)
            continue;
        float d = engine::distance(body.eye.eye, sight::chestOf(*s.zombie));
        if (!nearest || d < nearestDistance) {
            nearest = &s;
            nearestDistance = d;
        }
        if (s.zombie.get() == target_.get()) {
            kept = &s;
            keptDistance = d;
        }
    }
    if (kept && keptDistance <= nearestDistance + kKeepTarget)
        return kept;
    return nearest;
}

void SimulatedPlayer::engage(const Body& body, const Sighting& target) {
    const Vec3 chest = sight::chestOf(*target.zombie);
    const float distance = engine::distance(body.eye.eye, chest);
    const float tolerance =
        std::max(kMinTolerance, std::atan2(kTargetHalfWidth, distance) * engine::kRad2Deg);
    bool onTarget = turnTo(body, chest, tolerance);
    trigger_.shoot(body.weapon, onTarget, distance);
    trigger_.reload(body.weapon, true);
    // Out of the spread's reach it closes in; the zombie will notice and come.
    bool closing = distance > autopilot::Trigger::fireRange(body.weapon);
    legs_.walk(body.player, {0, closing ? 1.0f : 0.0f}, profile_.keepsDistance);
}

std::optional<Vec3> SimulatedPlayer::ammoInView(const Body& body) const {
    if (!profile_.picksUpAmmo || !body.weapon)
        return std::nullopt;
    std::optional<Vec3> best;
    float bestDistance = kAmmoReach;
    for (const AmmoPickup* ammo : engine_.world().FindObjectsOfType<AmmoPickup>()) {
        if (ammo->pickedUp)
            continue;
        const Vec3 at = ammo->transform().position();
        const std::array<Vec3, 1> points{at};
        float d = engine::distance(body.eye.eye, at);
        if (d < bestDistance && Perception::sees(body.eye, ammo->gameObject(), points)) {
            best = at;
            bestDistance = d;
        }
    }
    return best;
}

void SimulatedPlayer::fetch(const Body& body, Vec3 ammo) {
    trigger_.shoot(body.weapon, false, 0);
    trigger_.reload(body.weapon, false);
    walkToward(body, ammo, 0);
}

void SimulatedPlayer::search(const Body& body) {
    trigger_.shoot(body.weapon, false, 0);
    trigger_.reload(body.weapon, false);
    // Where a zombie was last seen, else the one heard nearest: a person turns toward it.
    std::optional<Vec3> toward;
    float best = 0;
    for (const auto& [object, s] : seen_)
        if (float d = engine::distance(body.eye.eye, s.lastAt); !toward || d < best) {
            toward = s.lastAt;
            best = d;
        }
    if (!toward)
        for (const EnemyScript* zombie : engine_.world().FindObjectsOfType<EnemyScript>()) {
            const Vec3 at = zombie->transform().position();
            if (float d = engine::distance(body.eye.eye, at);
                sight::living(*zombie) && (!toward || d < best)) {
                toward = at;
                best = d;
            }
        }
    if (!toward) {
        hands_.look(body.view, 0, 0);
        legs_.walk(body.player, {}, profile_.keepsDistance);
        return;
    }
    walkToward(body, *toward, kHuntStop);
}

bool SimulatedPlayer::turnTo(const Body& body, Vec3 point, float tolerance) {
    const Vec3 to = point - body.eye.eye;
    const engine::Vec2 drift = wander_.offset();
    // The sights go where the person means, off by the drift of their aim.
    const float meantYaw = sight::headingTo(to) + drift.x;
    const float meantPitch = sight::pitchTo(to) + drift.y;
    const float dt = engine_.time().unscaledDeltaTime;
    engine::Vec2 error{sight::wrapDegrees(meantYaw - body.view.yaw), meantPitch - body.view.pitch};
    engine::Vec2 turn = turn_.step(error, dt);
    hands_.look(body.view, turn.x, turn.y);
    // The person fires once the sights sit where they mean; the drift decides the hit.
    return (error - turn).length() <= tolerance;
}

void SimulatedPlayer::walkToward(const Body& body, Vec3 point, float stopAt) {
    const Vec3 eyeLevel = level(point, body.eye.eye.y);
    turnTo(body, eyeLevel, 0);
    const Vec3 ahead = body.eye.forward;
    const Vec3 to = eyeLevel - body.eye.eye;
    bool facing = sight::angleBetween({ahead.x, 0, ahead.z}, {to.x, 0, to.z}) < kWalkAligned;
    float distance = engine::Vec2{to.x, to.z}.length();
    legs_.walk(body.player, {0, facing && distance > stopAt ? 1.0f : 0.0f}, profile_.keepsDistance);
}

void SimulatedPlayer::switchWhenDry(const Body& body) {
    if (hands_.holding(kFirstWeaponKey)) {
        hands_.hold(kFirstWeaponKey, false);
        return;
    }
    const PlayerWeapons* weapons = body.player.PlayerWeaponsComponent.get();
    bool dry = body.weapon && body.weapon->bulletsLeft == 0 && body.weapon->ammo == 0 &&
               !body.weapon->reloading;
    if (dry && weapons && weapons->currentWeapon != 0)
        hands_.hold(kFirstWeaponKey, true);
}

} // namespace app::balance
