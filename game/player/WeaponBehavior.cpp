/*
 * Runs one weapon: its figures, firing, reloading, blows and the movement of its model. Update
 * turns input into Fire, Melee or a Reload coroutine. A shot goes from castPellets through
 * shotDirections and CastShot to HitObject, which deals damage by the layer struck and then shows
 * the impact; a blow reaches HitObject directly. The reloading flag blocks firing until the
 * magazine is filled or StopReload clears it. meleeActive, damageAmt and hitCount carry the state
 * of the current shot or blow between these methods.
 */
#include "game/player/WeaponBehavior.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/core/CharacterHit.h"
#include "game/core/KitPlayer.h"
#include "game/npc/AI.h"
#include "game/player/BladeSwing.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"
#include "game/player/WeaponEffects.h"
#include "game/props/AppleFall.h"
#include "game/props/BreakableObject.h"
#include "game/props/ExplosiveObject.h"
#include "game/support/RandomStream.h"
#include "game/unplaced/LocationDamage.h"
#include "game/unplaced/MineExplosion.h"

#include <algorithm>
#include <cmath>

using engine::Log;
using engine::Vec3;

namespace {
constexpr int kCharacterLayer = 13;
constexpr int kWorldLayer1 = 1;
constexpr int kWorldLayer0 = 0;
constexpr float kPushScale = 100;
constexpr float kMuzzleFlashTime = 0.05f;
constexpr float kFlashTurn = 137.5f; // degrees between shots
constexpr float kFlashSmallest = 0.8f, kFlashSpread = 0.45f, kFlashStride = 0.618034f;
constexpr float kRecoilDrift = 0.25f; // share of the climb that wanders sideways
constexpr float kShakeShare = 0.4f;   // the shot's shake, as a share of its climb
constexpr float kMaxShake = 1;        // degrees: a heavy rifle still only shivers the view
constexpr float kSettleRate = 8;      // per second: how fast the weapon returns to rest
constexpr float kReloadDip = 0.15f;   // how far a reloading weapon lowers
constexpr float kKickBack = 0.04f;    // how far a shot pushes the weapon back

// Shared by the pellet spread and the sideways recoil.
constexpr RunStream dice{4242};
} // namespace

void WeaponBehavior::reflect(engine::TypeBuilder<WeaponBehavior>& t) {
    t.extends<engine::Component>()
        .field("weaponId", &WeaponBehavior::weaponId)
        .field("haveWeapon", &WeaponBehavior::haveWeapon)
        .field("cycleSelect", &WeaponBehavior::cycleSelect)
        .field("droppable", &WeaponBehavior::droppable)
        .field("weaponNumber", &WeaponBehavior::weaponNumber)
        .field("damage", &WeaponBehavior::damage)
        .field("damageAmt", &WeaponBehavior::damageAmt)
        .field("hitCount", &WeaponBehavior::hitCount)
        .field("bulletsLeft", &WeaponBehavior::bulletsLeft)
        .field("ammo", &WeaponBehavior::ammo)
        .field("reloading", &WeaponBehavior::reloading)
        .field("shotsFired", &WeaponBehavior::shotsFired)
        .field("offhandMeleeDamage", &WeaponBehavior::offhandMeleeDamage)
        .field("meleeStartTime", &WeaponBehavior::meleeStartTime)
        .op("Reload", &WeaponBehavior::Reload);
}

// Built on the first call and kept for the rest of the run, so references to its entries stay
// valid.
const std::vector<WeaponStats>& WeaponBehavior::catalogue() {
    // id, damage, fire interval, magazine, reserve, reload, spread, range, recoil, pellets,
    // aim field of view, automatic
    static const std::vector<WeaponStats> weapons{
        {"ak47", 34, 0.11f, 30, 270, 2.2f, 1.3f, 120, 1.2f, 1, 45, true},
        {"m4", 34, 0.09f, 30, 270, 2.0f, 1.1f, 130, 0.8f, 1, 42, true},
        {"sniper", 250, 0.3f, 10, 40, 2.0f, 0.1f, 400, 4.0f, 1, 24, false},
        {"shotgun", 20, 0.45f, 10, 50, 2.0f, 1.3f, 45, 3.5f, 8, 50, false},
        {"mp5", 40, 0.06f, 40, 240, 1.8f, 0.7f, 120, 0.6f, 1, 48, true},
    };
    return weapons;
}

// Also fills the magazine and resets the reserve, so applying a row to a weapon in use discards
// its ammunition count: the ak47 goes back to 30 and 270.
void WeaponBehavior::configure(const WeaponStats& s) {
    weaponId = s.id;
    damage = s.damage;
    fireRate = s.fireRate;
    bulletsPerClip = bulletsLeft = s.magazine;
    ammo = s.reserve;
    reloadTime = s.reloadTime;
    spread = s.spread;
    range = s.range;
    recoil = s.recoil;
    projectileCount = s.pellets;
    zoomFov = s.zoomFov;
    automatic = s.automatic;
}

// Expects meleeActive to be set by the caller when the hit is a blow, since that flag selects the
// damage.
void WeaponBehavior::HitObject(const engine::RaycastHit& hit, Vec3 directionArg,
                               bool isSecondCast) {
    Log::info("Hit Object called");
    engine::GameObject& struck = hit.gameObject();
    // Only bodies under gravity are pushed. Dividing by the physics step makes the force larger
    // for a shorter step: a force of 10 gives 5 at a step of 0.02 and 10 at 0.01.
    if (engine::Rigidbody* body = hit.rigidbody.get(); body && body->useGravity)
        body->AddForceAtPosition(
            directionArg * (force / (engine::Time::fixedDeltaTime() * kPushScale)), hit.point);
    // Set before the switch because damageObject reads the amount from this member.
    damageAmt = meleeActive ? offhandMeleeDamage : static_cast<float>(damage);
    switch (struck.layer()) {
    case kCharacterLayer: {
        Log::info("Entered Case 13");
        Log::info("Layer Number+ ", struck.name);
        CharacterHit* character = struck.GetComponent<CharacterHit>();
        auto hurt = [&] {
            character->ApplyplayerDamage(damageAmt, directionArg, hit.point, myTransform.get(),
                                         true, false, nullptr, 0);
            KitPlayer::required(FPSPlayerComponent).UpdateHitTime();
        };
        if (character) {
            Log::info("Name of hit object:  ", struck.name, " Character gamage not found");
            hurt();
        } else {
            Log::info(" Character gamage not found");
        }
        Log::info("13 Case End");
        if (character)
            hurt();
        LocationDamage* part = struck.GetComponent<LocationDamage>();
        if (part && part->AIComponent && part->AIComponent->enabled()) {
            part->ApplyDamage(damageAmt, directionArg, mainCamTransform->transform().position(),
                              myTransform.get(), true, false);
            KitPlayer::required(FPSPlayerComponent).UpdateHitTime();
        }
        break;
    }
    case kWorldLayer1:
        damageObject(struck.GetComponent<BreakableObject>());
        break;
    case kWorldLayer0:
        // The apple takes its hit beside whatever else the object is; of the rest only the
        // first kind found does.
        damageObject(struck.GetComponent<AppleFall>());
        if (!damageObject(struck.GetComponent<BreakableObject>()) &&
            !damageObject(struck.GetComponent<ExplosiveObject>()))
            damageObject(struck.GetComponent<MineExplosion>());
        break;
    default:
        break;
    }
    // A second cast deals its damage above but shows no impact or mark.
    if (isSecondCast)
        return;
    // A weapon with a swing delay counts as melee for all its hits; any other does so just while
    // Melee is running.
    bool melee = !(meleeSwingDelay == 0 && !meleeActive);
    if (struck.CompareTag("Flesh")) {
        // Eight shotgun pellets in flesh raise hitCount to 8, but the first alone shows an impact.
        // The return also keeps bullet marks off flesh.
        if (++hitCount == 1)
            WeaponEffectsComponent->ImpactEffects(struck, hit.point, false, melee, hit.normal);
        return;
    }
    WeaponEffectsComponent->ImpactEffects(struck, hit.point, false, melee, hit.normal);
    // A trigger has no solid surface, so it gets the impact effect but no mark.
    if (!hit.collider->isTrigger)
        WeaponEffectsComponent->BulletMarks(hit, melee);
}

// The result tells whether a target was there, which lets HitObject stop at the first kind it
// finds. Needs damageAmt to be set already.
bool WeaponBehavior::damageObject(DamageableObject* target) {
    if (!target)
        return false;
    target->ApplyDamage(damageAmt);
    KitPlayer::required(FPSPlayerComponent).UpdateHitTime();
    return true;
}

// A rate of 0.11 seconds allows about nine shots a second at most, and fewer when frames are long,
// since firing is tried once per Update.
bool WeaponBehavior::canFire() const {
    return !reloading && bulletsLeft > 0 && engine::Time::time() - shootStartTime >= fireRate;
}

// Returns true only when a round was actually fired; starting a reload or clicking on empty
// returns false.
bool WeaponBehavior::Fire() {
    if (!canFire()) {
        // Fire on an empty magazine reloads when there is a reserve, and clicks when there is not.
        if (bulletsLeft == 0 && !reloading && ammo > 0)
            reloadRoutine_ = StartCoroutine(Reload());
        else if (bulletsLeft == 0 && !reloading && shotSource && emptySnd &&
                 engine::Time::time() - shootStartTime >= fireRate)
            shotSource->PlayOneShot(emptySnd);
        return false;
    }
    shootStartTime = engine::Time::time();
    --bulletsLeft;
    ++shotsFired;
    hitCount = 0; // each shot shows flesh impact once, however many pellets land
    if (shotSource && fireSnd)
        shotSource->PlayOneShot(fireSnd);
    showMuzzleFlash();
    if (WeaponEffectsComponent)
        WeaponEffectsComponent->EjectCasing(gameObject());
    // Moves back from wherever the weapon is now, so rapid shots add up until settle() draws it
    // forward again.
    Vec3 kicked = transform().localPosition();
    kicked.z -= kKickBack;
    transform().setLocalPosition(kicked);
    // Cast before the recoil below, so the pellets follow the aim the player had when firing.
    castPellets();
    if (CameraControlComponent) {
        // With a recoil of 1.2 the drift stays within 0.3 either way and the shake is 0.48. With 4
        // the drift reaches 1, and the shake of 1.6 is held to 1.
        float drift = dice.range(-1, 1) * recoil * kRecoilDrift;
        CameraControlComponent->recoil(recoil, drift);
        CameraControlComponent->shake(std::min(recoil * kShakeShare, kMaxShake));
    }
    // The last round starts the reload by itself, without waiting for another press.
    if (bulletsLeft == 0 && ammo > 0)
        reloadRoutine_ = StartCoroutine(Reload());
    return true;
}

// Rays start at the camera, not at the muzzle, so shots land where the view points.
// mainCamTransform must be set.
void WeaponBehavior::castPellets() {
    const engine::Transform& eye = mainCamTransform->transform();
    for (Vec3 direction : shotDirections(eye.forward(), eye.right(), eye.up()))
        CastShot(eye.position(), direction);
}

bool WeaponBehavior::CastShot(Vec3 origin, Vec3 direction) {
    engine::RaycastHit hit;
    bool struck =
        engine::Physics::Raycast(origin, direction, hit, range, kShotMask) ||
        engine::Physics::SphereCast(origin, kNearMissRadius, direction, hit, range, kShotMask);
    if (struck)
        HitObject(hit, direction, false);
    return struck;
}

// Returns true when a blow was struck, even through empty air; the cooldown and the blade's swing
// do not depend on a hit.
bool WeaponBehavior::Melee() {
    if (!mainCamTransform || engine::Time::time() - meleeStartTime < meleeCooldown)
        return false;
    meleeStartTime = engine::Time::time();
    if (BladeSwing* b = blade.get())
        b->swing();
    const engine::Transform& eye = mainCamTransform->transform();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(eye.position(), eye.forward(), hit, meleeRange, kShotMask)) {
        // Set around this one call. Left on, later bullets would deal offhandMeleeDamage; hitCount
        // is reset so that the blow can show its own flesh impact.
        meleeActive = true;
        hitCount = 0;
        HitObject(hit, eye.forward(), false);
        meleeActive = false;
    }
    return true;
}

void WeaponBehavior::showMuzzleFlash() {
    if (!muzzleFlash)
        return;
    // Each flash turned and sized a little differently, so a burst flickers instead of
    // repeating one shape.
    ++flashes_;
    // The first three flashes turn by 137.5, 275 and 52.5 degrees. Sizes run from 0.8 to just
    // under 1.25: about 1.08 for the first and 0.91 for the second.
    float spin = std::fmod(kFlashTurn * float(flashes_), 360.0f);
    float size = kFlashSmallest + kFlashSpread * std::fmod(kFlashStride * float(flashes_), 1.0f);
    muzzleFlash->transform().setLocalRotation(engine::Quat::euler(0, 0, spin));
    muzzleFlash->transform().setLocalScale({size, size, size});
    muzzleFlash->SetActive(true);
    muzzleFlashUntil_ = engine::Time::time() + kMuzzleFlashTime;
}

void WeaponBehavior::settle(float dt) {
    // A drawn weapon starts low and rises; a shot kicks it back; a reload or a blow dips it.
    Vec3 p = transform().localPosition();
    // The share of the remaining distance covered this frame, about 0.13 at 60 frames a second.
    // The cap at 1 keeps a long frame from overshooting: 0.2 seconds would otherwise give 1.6.
    float k = std::min(1.0f, kSettleRate * dt);
    bool dipped = reloading || (blade && blade->swinging());
    p.y += (restHeight - (dipped ? kReloadDip : 0) - p.y) * k;
    p.z += (0 - p.z) * k;
    transform().setLocalPosition(p);
}

// Looks up only the references left unset, so ones assigned beforehand are kept.
void WeaponBehavior::Start() {
    if (!InputComponent && FPSPlayerComponent)
        InputComponent = FPSPlayerComponent->gameObject().GetComponent<InputControl>();
    if (!CameraControlComponent && mainCamTransform)
        CameraControlComponent = mainCamTransform->GetComponent<CameraControl>();
    if (muzzleFlash)
        muzzleFlash->SetActive(false);
}

void WeaponBehavior::Update() {
    // Stands before the input check, so a flash still goes out when input is disabled. The -1
    // means no flash is waiting to end.
    if (muzzleFlash && muzzleFlashUntil_ >= 0 && engine::Time::time() >= muzzleFlashUntil_) {
        muzzleFlash->SetActive(false);
        muzzleFlashUntil_ = -1;
    }
    if (CameraControlComponent)
        CameraControlComponent->zoomFov = zoomFov;
    settle(engine::Time::deltaTime());
    if (!InputComponent || !InputComponent->enabled())
        return;
    const InputControl& in = *InputComponent;
    if (in.reloadPress && !reloading)
        reloadRoutine_ = StartCoroutine(Reload());
    // A blow wins over a shot in the same frame. Automatic weapons fire for as long as the button
    // is held, the others once per press.
    if (in.meleePress && !reloading)
        Melee();
    else if (automatic ? in.fireHold : in.firePress)
        Fire();
}

std::vector<Vec3> WeaponBehavior::shotDirections(Vec3 forward, Vec3 right, Vec3 up) {
    std::vector<Vec3> out;
    // Sideways offset per unit of distance: 1.3 degrees gives about 0.023, or roughly 1 unit at a
    // range of 45. The two axes are drawn separately, so the pattern is square and its corners lie
    // somewhat beyond the spread angle.
    float cone = std::tan(spread * engine::kDeg2Rad);
    for (int i = 0; i < projectileCount; ++i) {
        float a = dice.range(-1, 1), b = dice.range(-1, 1);
        out.push_back((forward + right * (a * cone) + up * (b * cone)).normalized());
    }
    return out;
}

// Leaves at once when already reloading, with no reserve, or with a full magazine. Rounds move
// only after the whole wait, so an interrupted reload costs nothing and gains nothing.
engine::Routine WeaponBehavior::Reload() {
    if (reloading || ammo <= 0 || bulletsLeft == bulletsPerClip)
        co_return;
    reloading = true;
    if (shotSource && reloadSnd)
        shotSource->PlayOneShot(reloadSnd);
    co_await engine::WaitForSeconds{reloadTime};
    // Worked out after the wait, from the counts at that moment. With 12 of 30 loaded, a reserve
    // of 270 gives 18 and leaves 252, while a reserve of 5 gives all 5 and the magazine holds 17.
    int take = std::min(ammo, bulletsPerClip - bulletsLeft);
    bulletsLeft += take;
    ammo -= take;
    reloading = false;
}

// Covers a weapon switched off in the middle of a reload, by a switch or a drop, so that it can
// fire when drawn again.
void WeaponBehavior::OnDisable() {
    StopReload();
}

void WeaponBehavior::StopReload() {
    if (reloading)
        StopCoroutine(reloadRoutine_);
    // A stopped routine never reaches its own reset of this flag, and while it stayed set
    // canFire() and Reload() would both refuse.
    reloading = false;
}
