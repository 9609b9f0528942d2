/*
 * Fires at whatever target the AI on the same object holds. Start links the two both ways, so code
 * holding the AI can find this gun and shut it off. Update first puts out a spent muzzle flash,
 * then tests for a live AI with a target, the fire interval, range and sight before it calls fire.
 * The time fire records in lastShotTime paces both the flash and the next shot.
 */
#include "game/unplaced/NPCAttack.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/core/CharacterHit.h"
#include "game/core/KitPlayer.h"
#include "game/npc/AI.h"
#include "game/support/RandomStream.h"

namespace {
constexpr float kFlashTime = 0.06f;
constexpr RunStream dice{9090};
} // namespace

void NPCAttack::reflect(engine::TypeBuilder<NPCAttack>& t) {
    t.extends<engine::Component>()
        .field("range", &NPCAttack::range)
        .field("fireRate", &NPCAttack::fireRate)
        .field("damage", &NPCAttack::damage)
        .field("accuracy", &NPCAttack::accuracy)
        .field("shotsFired", &NPCAttack::shotsFired)
        .field("shotsLanded", &NPCAttack::shotsLanded);
}

void NPCAttack::Start() {
    if (!AIComponent)
        AIComponent = gameObject().GetComponent<AI>();
    if (AIComponent)
        AIComponent->NPCAttackComponent = this;
    if (muzzleFlash)
        muzzleFlash->setEnabled(false);
}

void NPCAttack::Update() {
    float now = engine::Time::time();
    // Runs before the early returns below, or a flash would stay lit once the target was lost.
    if (muzzleFlash && muzzleFlash->enabled() && now - lastShotTime > kFlashTime)
        muzzleFlash->setEnabled(false);
    if (!AIComponent || !AIComponent->isActiveAndEnabled() || !AIComponent->target)
        return;
    engine::GameObject& target = *AIComponent->target;
    // The cheap tests come first, so the linecast runs only for a shot that is due and in range.
    if (now - lastShotTime < fireRate ||
        engine::distance(transform().position(), target.transform().position()) > range ||
        !inSight(target))
        return;
    fire(target);
}

// A clear line means the cast hits nothing on layers 0 and 1; both ends are raised to eye height.
bool NPCAttack::inSight(engine::GameObject& target) const {
    engine::Vec3 eye = transform().position() + engine::Vec3::up() * AIComponent->eyeHeight;
    engine::Vec3 aim =
        target.transform().position() + engine::Vec3::up() * AIComponent->targetEyeHeight;
    engine::RaycastHit hit;
    return !engine::Physics::Linecast(eye, aim, hit, kSightMask,
                                      engine::QueryTriggerInteraction::Ignore);
}

void NPCAttack::fire(engine::GameObject& target) {
    lastShotTime = engine::Time::time();
    ++shotsFired;
    if (muzzleFlash)
        muzzleFlash->setEnabled(true);
    if (fireFx && fireSnd)
        fireFx->PlayOneShot(fireSnd);
    // A miss still costs the full interval. With accuracy 0.7 a roll of 0.65 lands and 0.8 misses.
    if (dice.unit() > accuracy)
        return;
    ++shotsLanded;
    if (KitPlayer* player = target.GetComponent<KitPlayer>()) {
        player->ApplyDamage(damage, &gameObject(), false);
        return;
    }
    if (CharacterHit* character = target.GetComponent<CharacterHit>()) {
        engine::Vec3 from = transform().position();
        character->ApplyDamage(damage, (target.transform().position() - from).normalized(), from,
                               &gameObject(), false, false, nullptr, 0);
    }
}
