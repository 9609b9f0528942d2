/*
 * Runs the player's life in a level: placement, damage and its feedback, healing, hunger and
 * thirst, bullet time and death. Blows enter through the ApplyDamage overloads, which lead to one
 * that weighs blocking, subtracts hit points, shows the pain and, below 1 hit point, sets off Die
 * and the GameOver routine. Update drives what runs on time: fades, regeneration, needs and the
 * clock. Bullet time is shared state: the key, Die, ActivateBulletTime and the meter change
 * bulletTimeActive, and bulletTimeStep turns that flag into a time scale.
 */
#include "game/player/FPSPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEvents.h"
#include "game/npc/NPCRegistry.h"
#include "game/player/BulletTimeMeter.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSWalker.h"
#include "game/player/HitMarker.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/ShooterSettings.h"
#include "game/player/WeaponBehavior.h"
#include "game/support/RandomStream.h"

#include <algorithm>
#include <cmath>

using engine::Time;

namespace {
constexpr int kHitBuzzMilliseconds = 60;
constexpr float kFullBar = 100;     // hit points of a full health bar
constexpr float kLowHealth = 25;    // health number turns red
constexpr float kMediumHealth = 40; // health number turns yellow
constexpr float kBigPain = 30;
constexpr float kPainFade = 0.75f;
constexpr float kDeathToPanel = 2;
constexpr float kPanelToFreeze = 1;
constexpr float kBulletTimeRate = 3;
constexpr float kNormalSnap = 0.05f;
constexpr float kBulletTimeCheck = 0.1f;
constexpr float kMaxJolt = 0.15f;

constexpr RunStream dice{12345};
} // namespace

// The cast on ApplyDamage picks the overload that takes just the damage; with three overloads the
// bare name would be ambiguous.
void FPSPlayer::reflect(engine::TypeBuilder<FPSPlayer>& t) {
    t.extends<engine::Component>()
        .field("hitPoints", &FPSPlayer::hitPoints)
        .field("maximumHitPoints", &FPSPlayer::maximumHitPoints)
        .field("HealthBarImage", &FPSPlayer::HealthBarImage)
        .field("HealthText", &FPSPlayer::HealthText)
        .field("showHpUnderZero", &FPSPlayer::showHpUnderZero)
        .field("invulnerable", &FPSPlayer::invulnerable)
        .field("vibrateOnHit", &FPSPlayer::vibrateOnHit)
        .field("regenerateHealth", &FPSPlayer::regenerateHealth)
        .field("allowBulletTime", &FPSPlayer::allowBulletTime)
        .field("bulletTimeSpeed", &FPSPlayer::bulletTimeSpeed)
        .field("bulletTimeActive", &FPSPlayer::bulletTimeActive)
        .field("playerSpawnPos", &FPSPlayer::playerSpawnPos)
        .field("levels", &FPSPlayer::levels)
        .field("fpsweapon", &FPSPlayer::fpsweapon)
        .field("visiblBody", &FPSPlayer::visiblBody)
        .field("restarting", &FPSPlayer::restarting)
        .field("hitMarkerTime", &FPSPlayer::hitMarkerTime)
        .field("hitDirectionObj", &FPSPlayer::hitDirectionObj)
        .field("screenFade", &FPSPlayer::screenFade)
        .field("usePlayerHunger", &FPSPlayer::usePlayerHunger)
        .field("hungerPoints", &FPSPlayer::hungerPoints)
        .field("usePlayerThirst", &FPSPlayer::usePlayerThirst)
        .field("thirstPoints", &FPSPlayer::thirstPoints)
        .op("Die", &FPSPlayer::Die)
        .op("UpdateHitTime", &FPSPlayer::UpdateHitTime)
        .op("ApplyDamage", static_cast<void (FPSPlayer::*)(float)>(&FPSPlayer::ApplyDamage))
        .op("GameOver", &FPSPlayer::GameOver);
}

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<std::pair<int, int>>& FPSPlayer::ignoredLayerPairs() {
    static const std::vector<std::pair<int, int>> pairs{{11, 12}, {12, 12}, {8, 2}, {8, 13},
                                                        {8, 12},  {8, 11},  {8, 10}};
    return pairs;
}

void FPSPlayer::Start() {
    placeInLevel();
    vibrateOnHit = ShooterSettings::load().vibration;
    FPSWalkerComponent = gameObject().GetComponent<FPSWalker>();
    InputComponent = gameObject().GetComponent<InputControl>();
    CameraControlComponent = gameObject().GetComponentInChildren<CameraControl>(true);
    PlayerWeaponsComponent = gameObject().GetComponentInChildren<PlayerWeapons>(true);
    if (engine::GameObject* manager = gameObject().world().Find("NPC Manager"))
        NPCRegistryComponent = manager->GetComponent<NPCRegistry>();
    // The order of the audio sources on the object matters: the first plays pain and death, the
    // second becomes hitmarkfx. With a single source hitmarkfx gets nothing here.
    auto sources = gameObject().GetComponents<engine::AudioSource>();
    if (!sources.empty())
        otherfx = sources[0];
    if (sources.size() > 1)
        hitmarkfx = sources[1];
    for (auto* s : sources)
        s->spatialBlend = 0;
    GameManager::SetTimeScale(1);
    // Kept equal to the scale just set; bulletTimeStep compares the two to notice when other code
    // has changed the clock.
    lastWrittenScale_ = 1;
    // bulletTimeStep multiplies this stored step by the time scale. Scaling the current step
    // instead would shrink it further with each frame.
    fixedStep_ = Time::fixedDeltaTime();
    applyIgnoredLayerPairs();
    if (painFadeObj)
        painFadeObj->color = PainColor.withAlpha(0);
    if (hitDirectionObj)
        hitDirectionObj->color.a = 0;
    if (screenFade)
        screenFade->color.a = 1;
    // The needs count from now, so the first hunger or thirst point takes a full interval.
    hungerRise_ = hungerHurt_ = thirstRise_ = thirstHurt_ = Time::time();
    updateHealthText();
}

void FPSPlayer::applyIgnoredLayerPairs() {
    for (auto [a, b] : ignoredLayerPairs())
        engine::Physics::IgnoreLayerCollision(a, b);
}

// One index picks both the spawn point and the level, so the two lists must be in the same order.
// GameManager::Instance must exist by the time Start runs.
void FPSPlayer::placeInLevel() {
    int i = GameManager::Instance->selectedLevelIndex();
    engine::GameObject& spawn = *engine::at(playerSpawnPos, i);
    transform().setPosition(spawn.transform().position());
    transform().setLocalRotation(spawn.transform().localRotation());
    engine::at(levels, i)->SetActive(true);
}

void FPSPlayer::ApplyDamage(float damage) {
    ApplyDamage(damage, nullptr, false);
}

// Takes the attacker's present position as the origin of the blow. A caller that knows a better
// origin uses the overload below.
void FPSPlayer::ApplyDamage(float damage, engine::GameObject* attacker, bool isMeleeAttack) {
    std::optional<engine::Vec3> from;
    if (attacker)
        from = attacker->transform().position();
    ApplyDamage(damage, attacker, isMeleeAttack, from);
}

void FPSPlayer::ApplyDamage(float damage, engine::GameObject* attacker, bool isMeleeAttack,
                            std::optional<engine::Vec3> struckFrom) {
    if (hitPoints <= 0) {
        Die();
        return;
    }
    engine::Log::info("ApplyDamage");
    engine::Log::info("Hit Points ", hitPoints / 100);
    if (hitPoints < 1) {
        if (!showHpUnderZero)
            hitPoints = 0;
        return;
    }
    // A blow without an attacker is never blocked. When blocks() returns true there is a current
    // weapon, which the next step relies on.
    bool blocked = blocks(attacker, isMeleeAttack);
    if (blocked)
        damage *= 1 - PlayerWeaponsComponent->current()->blockDefenseAmt;
    // Set for an invulnerable player too, who loses no hit points but still gets the buzz, flash
    // and jolt. It also restarts the wait before regenerate() heals.
    timeLastDamaged = Time::time();
    if (!invulnerable)
        hitPoints -= damage;
    if (vibrateOnHit)
        engine::PlatformBridge::current().vibrate(kHitBuzzMilliseconds);
    // Comes after the subtraction, as does the pain feedback, because both choose their colour or
    // sound by the hit points that are left.
    updateHealthText();
    painFeedback(damage, blocked);
    cameraJolt(damage, blocked);
    if (struckFrom)
        showHitDirection(*struckFrom);
    if (hitPoints < 1) {
        gameObject().SendMessage("Die");
        // Keeps the level event and the GameOver routine to one run, even if this branch is
        // reached again.
        if (!gameOverStarted_) {
            gameOverStarted_ = true;
            if (LevelEvents::available())
                LevelEvents::current().OnPlayerDied();
            StartCoroutine(GameOver());
        }
        if (ragdollReplacement)
            ragdoll = &engine::Instantiate(*ragdollReplacement, transform().position(),
                                           transform().rotation());
        if (fpsweapon)
            fpsweapon->SetActive(false);
        if (visiblBody)
            visiblBody->SetActive(false);
    }
}

bool FPSPlayer::blocks(engine::GameObject* attacker, bool isMeleeAttack) const {
    if (!attacker || !PlayerWeaponsComponent || !PlayerWeaponsComponent->current())
        return false;
    const WeaponBehavior& w = *PlayerWeaponsComponent->current();
    bool aiming = CameraControlComponent && CameraControlComponent->zoomed;
    if (!w.zoomIsBlock || w.blockDefenseAmt <= 0 || !aiming)
        return false;
    if (w.onlyBlockMelee && !isMeleeAttack)
        return false;
    // A weapon that began a shot less than fireRate ago does not block yet.
    if (Time::time() - w.shootStartTime <= w.fireRate)
        return false;
    engine::Vec3 toAttacker =
        (attacker->transform().position() - transform().position()).normalized();
    // Both vectors have length 1, so the dot product is the cosine of the angle to the attacker: a
    // blockCoverage of 0.5 covers 60 degrees to either side of straight ahead, and a higher value
    // narrows the guard.
    return engine::dot(transform().forward(), toAttacker) >= w.blockCoverage;
}

void FPSPlayer::updateHealthText() {
    // The bar measures against 100 whatever maximumHitPoints is, so 150 hit points show as a full
    // bar.
    if (HealthBarImage)
        HealthBarImage->fillAmount = std::clamp(hitPoints / kFullBar, 0.0f, 1.0f);
    if (!HealthText)
        return;
    HealthText->text = std::to_string(static_cast<int>(std::nearbyint(hitPoints)));
    // The colour goes by the exact value, not the rounded text: 25.4 reads as 25 but is still
    // yellow.
    HealthText->color = hitPoints <= kLowHealth      ? engine::Color::rgb(0xff3030)
                        : hitPoints <= kMediumHealth ? engine::Color::rgb(0xffd030)
                                                     : engine::Color::rgb(0xffffff);
}

void FPSPlayer::painFeedback(float damage, bool blocked) {
    if (!blocked)
        flashPain(damage);
    // Limits the sounds alone; the flash above has already been shown for each unblocked hit.
    if (Time::time() <= gotHitTimer || !otherfx)
        return;
    bool underWater = FPSWalkerComponent && FPSWalkerComponent->holdingBreath;
    // The hit points have already been lowered here, so a small hit that leaves less than 40 also
    // gets the big cry.
    if (!underWater && !blocked && painBig && painLittle)
        otherfx->PlayOneShot(damage > kBigPain || hitPoints < kMediumHealth ? painBig : painLittle);
    else if (underWater && painDrown)
        otherfx->PlayOneShot(painDrown);
    // Waits a random half to three quarters of a second, so that rapid hits do not stack cries or
    // repeat them in a steady beat.
    gotHitTimer = Time::time() + dice.range(0.5f, 0.75f);
}

void FPSPlayer::flashPain(float damage) {
    if (!painFadeObj)
        return;
    // A damage of 25 gives half strength, and 50 or more gives the full colour. Update then fades
    // it out.
    painFadeObj->color = PainColor.withAlpha(std::min(1.0f, damage / 5 / 10));
    painFadeObj->gameObject().SetActive(true);
}

void FPSPlayer::cameraJolt(float damage, bool blocked) {
    if (!CameraControlComponent || CameraControlComponent->thirdPersonActive)
        return;
    // The factor is the share of the turn that kick() applies: with painScreenKickAmt at 16, a
    // damage of 8 gives 0.05. Aiming with a weapon that does not block by zooming cuts it to a
    // third.
    float factor = damage / (painScreenKickAmt * 10);
    bool aimingNoBlock = CameraControlComponent->zoomed && PlayerWeaponsComponent &&
                         PlayerWeaponsComponent->current() &&
                         !PlayerWeaponsComponent->current()->zoomIsBlock;
    if (aimingNoBlock)
        factor /= 3;
    // A blocked hit gives a fixed small nudge, whatever its damage.
    if (blocked)
        factor = 0.025f;
    // Caps heavy hits: from a still view, a drawn turn of 100 degrees moves it by at most 15.
    factor = std::min(factor, kMaxJolt);
    // One draw a statement: the order of draws inside one expression differs by compiler, and
    // a seeded run must play the same with any.
    auto side = [] {
        // Pitch and yaw each go 50 to 100 degrees to either side and never near zero, so each hit
        // visibly moves the view.
        const float sign = dice.unit() < 0.5f ? -1.0f : 1.0f;
        return sign * dice.range(50, 100);
    };
    const float pitch = side();
    const float yaw = side();
    CameraControlComponent->kick(engine::Quat::euler(pitch, yaw, 0), factor);
}

// Returns degrees clockwise from straight ahead and ignores height. Looking along +z, a blow from
// +x gives right 1 and forward 0, so 90; one from behind gives 180.
float FPSPlayer::bearingOf(engine::Vec3 from, const engine::Transform& view) {
    engine::Vec3 to = from - view.position();
    engine::Vec3 ahead = view.forward();
    float forward = ahead.x * to.x + ahead.z * to.z;
    float right = ahead.z * to.x - ahead.x * to.z; // the forward turned a quarter clockwise
    if (std::fabs(forward) < 1e-6f && std::fabs(right) < 1e-6f)
        return 0; // struck from where the player stands: no side to show
    return std::atan2(right, forward) * engine::kRad2Deg;
}

void FPSPlayer::showHitDirection(engine::Vec3 from) {
    if (!hitDirectionObj)
        return;
    // Stores the place and not the attacker, so the marker keeps working after the attacker has
    // moved or gone.
    struckFrom_ = from;
    hitDirectionObj->color.a = 1;
    hitDirectionObj->rotation = bearingOf(from, transform());
    hitDirectionObj->gameObject().SetActive(true);
}

void FPSPlayer::hitDirectionStep() {
    if (!hitDirectionObj || hitDirectionObj->color.a <= 0)
        return;
    hitDirectionObj->rotation = bearingOf(struckFrom_, transform()); // follows the turning view
    hitDirectionObj->color.a =
        std::max(0.0f, hitDirectionObj->color.a - Time::deltaTime() / hitDirectionFade);
}

// Below 1 hit point nothing heals, so the dead stay dead. A negative amount counts as a blow and
// goes through ApplyDamage with all its feedback, unless it comes from hunger or thirst, which is
// subtracted directly.
void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty) {
    if (hitPoints < 1)
        return;
    if (hitPoints + healAmt > maximumHitPoints)
        hitPoints = maximumHitPoints;
    else if (healAmt < 0 && !isHungryThirsty)
        ApplyDamage(-healAmt);
    else
        hitPoints += healAmt;
    updateHealthText();
}

void FPSPlayer::Die() {
    // Dropping the flag lets bulletTimeStep ease the clock back to full speed while the death
    // plays.
    bulletTimeActive = false;
    bool drowning = FPSWalkerComponent && FPSWalkerComponent->drowning;
    engine::ClipPtr clip = drowning ? dieDrown : die;
    if (otherfx && clip)
        otherfx->PlayOneShot(clip, 1);
    if (FPSWalkerComponent) {
        FPSWalkerComponent->inputX = 0;
        FPSWalkerComponent->inputY = 0;
        FPSWalkerComponent->cancelSprint = true;
    }
}

// Shows the failure panel 2 seconds after the start and stops the clock 1 second later, which
// leaves the panel time to appear over a moving world.
engine::Routine FPSPlayer::GameOver() {
    co_await engine::WaitForSeconds{kDeathToPanel};
    LevelEvents::current().OnLevelFailedPannelShow();
    co_await engine::WaitForSeconds{kPanelToFreeze};
    GameManager::SetTimeScale(0);
}

engine::Routine FPSPlayer::ActivateBulletTime(float duration) {
    if (bulletTimeActive)
        co_return;
    bulletTimeActive = true;
    float start = Time::time();
    // The flag is looked at every 0.1 seconds, so bullet time can outlast `duration` by about that
    // much.
    while (Time::time() - start < duration)
        co_await engine::WaitForSeconds{kBulletTimeCheck};
    bulletTimeActive = false;
}

engine::AudioSource* FPSPlayer::otherSounds() const {
    return otherfx.get();
}

void FPSPlayer::UpdateHitTime() {
    hitMarkerTime = Time::time();
    HitMarker::report(HitMarker::Kind::Hit);
}

void FPSPlayer::Update() {
    fadeIn();
    regenerate();
    if (usePlayerHunger)
        needStep({hungerPoints, maxHungerPoints, hungerInterval, starveInterval, starveDmgAmt,
                  hungerRise_, hungerHurt_});
    if (usePlayerThirst)
        needStep({thirstPoints, maxThirstPoints, thirstInterval, thirstDmgInterval, thirstDmgAmt,
                  thirstRise_, thirstHurt_});
    bulletTimeStep();
    hitDirectionStep();
    if (painFadeObj && painFadeObj->color.a > 0)
        painFadeObj->color.a = std::max(0.0f, painFadeObj->color.a - Time::deltaTime() / kPainFade);
}

// Start sets the fade opaque, and unscaled time clears it at the same pace even when the clock is
// slowed.
void FPSPlayer::fadeIn() {
    if (screenFade && screenFade->color.a > 0)
        screenFade->color.a =
            std::max(0.0f, screenFade->color.a - Time::unscaledDeltaTime() / fadeInTime);
}

// One step for hunger and thirst alike. Need comes by value, so its points and timers have to
// refer to the player's own fields for the changes made here to last.
void FPSPlayer::needStep(Need need) {
    float now = Time::time();
    if (need.points < need.max) {
        if (now - need.lastRise >= need.interval) {
            ++need.points;
            need.lastRise = now;
        }
        // Moved along while the need is below its maximum, so the first damage comes a full
        // damageInterval after the maximum is reached: full at 100 s with an interval of 5 hurts
        // from 105 s.
        need.lastHurt = now;
        return;
    }
    if (now - need.lastHurt < need.damageInterval || hitPoints < 1)
        return;
    need.lastHurt = now;
    // The damage amount is expected to be negative: -5 here takes 5 hit points, and the sign is
    // turned for the flash.
    HealPlayer(need.damage, true);
    flashPain(-need.damage);
    if (hitPoints < 1)
        gameObject().SendMessage("Die");
}

void FPSPlayer::regenerate() {
    if (regenerateHealth && hitPoints < maxRegenHealth &&
        Time::time() - timeLastDamaged > healthRegenDelay)
        // Up to the regeneration's ceiling, not a frame's worth past it.
        HealPlayer(std::min(healthRegenRate * Time::deltaTime(), maxRegenHealth - hitPoints));
}

// Turns bulletTimeActive into a time scale, a bit each frame. It leaves a stopped clock alone, so
// a freeze such as GameOver's is not undone here.
void FPSPlayer::bulletTimeStep() {
    if (!allowBulletTime || Time::timeScale() <= 0)
        return;
    // The pause and a lost focus own the clock until they let go; the easing then carries on.
    if (GameManager::Instance && GameManager::Instance->holdsTime())
        return;
    // The key toggles: pressed during bullet time it ends it, and otherwise it starts it unless a
    // meter is present and empty.
    if (InputComponent && InputComponent->bulletTimePress)
        bulletTimeActive = !bulletTimeActive && (!bulletTimeMeter || bulletTimeMeter->canStart());
    // The max means that a sloMoMoveSpeed below 1 never makes the player slower than normal.
    if (FPSWalkerComponent)
        FPSWalkerComponent->speedMult = bulletTimeActive ? std::max(1.0f, sloMoMoveSpeed) : 1.0f;
    float scale = Time::timeScale();
    for (auto* source : {otherfx.get(), hitmarkfx.get()})
        if (source)
            source->pitch = scale;
    // Shrinks the physics step with the clock so that slowed motion stays smooth: a step of 0.02
    // at scale 0.3 becomes 0.006.
    Time::setFixedDeltaTime(fixedStep_ * scale);
    if (returningFromBulletTime_ && scale != lastWrittenScale_)
        returningFromBulletTime_ = false; // someone else (pause, focus) took over the clock
    float step = kBulletTimeRate * Time::deltaTime();
    if (bulletTimeActive) {
        returningFromBulletTime_ = true;
        // Comes from either side and stops on the target: with bulletTimeSpeed 0.3, scale 0.32 and
        // step 0.05, the 0.27 is raised to 0.3.
        scale = scale > bulletTimeSpeed ? std::max(bulletTimeSpeed, scale - step)
                                        : std::min(bulletTimeSpeed, scale + step);
    } else if (returningFromBulletTime_) {
        scale = std::min(1.0f, scale + step);
        // Ends the return cleanly: 0.96 becomes exactly 1, which the test below needs to finish.
        if (std::fabs(1 - scale) < kNormalSnap)
            scale = 1;
        if (scale == 1)
            returningFromBulletTime_ = false;
    } else {
        // With no bullet time and no return under way nothing is written, so a scale set by other
        // code stands.
        return;
    }
    GameManager::SetTimeScale(scale);
    lastWrittenScale_ = scale;
}
