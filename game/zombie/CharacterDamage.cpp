/*
 * Takes hits for a character and carries out its death. ApplyplayerDamage draws blood, lowers
 * hitPoints and reports a kill, while ApplyDamage also provokes the AI, handles backstabs and
 * starts the death itself. That death forks on bodies: with more than one rigidbody RagDollDie
 * loosens the character's own ragdoll through Update, otherwise Die swaps in deadReplacement.
 * ApplyDamage leaves explosionCheck, attackerPos2 and attackDir2 behind for the force code of both
 * branches.
 */
#include "game/zombie/CharacterDamage.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEvents.h"
#include "game/npc/AI.h"
#include "game/npc/NPCRegistry.h"
#include "game/player/BulletTimeMeter.h"
#include "game/player/EffectLifetime.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSWalker.h"
#include "game/player/HitMarker.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/player/WeaponPickup.h"
#include "game/support/RandomStream.h"
#include "game/unplaced/ArrowObject.h"
#include "game/unplaced/NPCAttack.h"
#include "game/unplaced/NPCSpawner.h"
#include "game/unplaced/PlayAudioAtPos.h"
#include "game/unplaced/RemoveBody.h"
#include "game/zombie/EnemyHandler.h"
#include "game/zombie/HitReaction.h"
#include "game/zombie/Remains.h"

using engine::Log;

namespace {
constexpr float kEnemyTagDamage = 50;
constexpr float kProvokeRatio = 0.65f;
constexpr float kPlayerEyeFactor = 0.25f;
constexpr float kBackstabFactor = 32;
constexpr float kSoundMaxDistance = 500;
constexpr float kImpulseRadius = 0.2f;
constexpr float kImpulseRange = 750;
constexpr float kImpulseStrength = 10;
constexpr float kBlastDepth = 2.5f; // blasts push up and out from below their centre
constexpr float kForceDelay = 0.02f;
constexpr float kGunOffset = 0.35f;
// Blood on the ground: where the shot, carried on past the body, meets the ground, but no
// further out than a stride, and a level shot's a little way behind.
constexpr float kMarkReach = 1.4f;
constexpr float kMarkBehindLow = 0.25f, kMarkBehindHigh = 0.8f;
constexpr float kMarkScatter = 0.25f;
constexpr float kMarkSizeLow = 0.6f, kMarkSizeHigh = 1.35f;
// Over the ground and over what lies on it (a road's asphalt and paint, 1 and 2 cm up), and
// each mark over the last few, so none fights another for depth.
constexpr float kMarkLift = 0.021f, kMarkLayerStep = 0.0005f;
constexpr float kDownward = -0.05f;

constexpr RunStream dice{777};
constexpr RunStream markDice{7781}; // its own, so marks never shift the death draws

// Both singletons must exist by the time a death is counted, as neither is checked here.
int levelTotal() {
    return EnemyHandler::instance->totalFor(GameManager::Instance->SelectedLevel);
}
} // namespace

void CharacterDamage::reflect(engine::TypeBuilder<CharacterDamage>& t) {
    t.extends<engine::Component>()
        .field("IsRake", &CharacterDamage::IsRake)
        .field("hitPoints", &CharacterDamage::hitPoints)
        .field("initialHitPoints", &CharacterDamage::initialHitPoints)
        .field("removeBody", &CharacterDamage::removeBody)
        .field("bodyStayTime", &CharacterDamage::bodyStayTime)
        .field("gunStayTime", &CharacterDamage::gunStayTime)
        .field("bodies", &CharacterDamage::bodies)
        .field("ragdollActive", &CharacterDamage::ragdollActive)
        .field("dead", &CharacterDamage::dead)
        .field("enemyCount", &CharacterDamage::enemyCount)
        .field("EnemyLifeBar", &CharacterDamage::EnemyLifeBar)
        .op("EnemyDie", &CharacterDamage::EnemyDie)
        .op("Die", &CharacterDamage::Die)
        .op("KillRake", &CharacterDamage::KillRake);
}

void CharacterDamage::OnEnable() {
    RemoveBodyComponent = gameObject().GetComponent<RemoveBody>();
    // The remover stays off while the character lives, or its countdown would destroy a living
    // body; handOverCorpse switches it on.
    if (removeBody && RemoveBodyComponent)
        RemoveBodyComponent->setEnabled(false);
    if (!AIComponent)
        AIComponent = gameObject().GetComponent<AI>();
    // Whatever health the character has on enabling counts as full: enabled at 60, it shows a full
    // bar and later ratios divide by 60.
    initialHitPoints = hitPoints;
    if (EnemyLifeBar)
        EnemyLifeBar->fillAmount = 1;
    // Rebuilt from scratch so that a second enabling does not list each rigidbody twice; the size
    // of this list decides how the character dies.
    bodies.clear();
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true))
        bodies.push_back(body);
}

// Here attackerPos serves as the point that was struck, not the shooter's place: the spray appears
// there and the ground mark is worked out from it.
void CharacterDamage::ApplyplayerDamage(float damage, engine::Vec3 attackDir,
                                        engine::Vec3 attackerPos, engine::GameObject* attacker,
                                        bool, bool, engine::Rigidbody*, float) {
    // The spray flies on the way the shot went, drawn larger the farther the shooter stands.
    if (bloodPartical) {
        engine::GameObject& spray = engine::Instantiate(
            *bloodPartical, attackerPos,
            attackDir.length() > 0 ? engine::Quat::lookRotation(attackDir) : engine::Quat{});
        if (attacker)
            EffectLifetime::fitToDistance(
                spray, engine::distance(attacker->transform().position(), attackerPos));
    }
    // Blood comes before the hitPoints test, so shots into a dead body still spray and stain.
    markGround(attackerPos, attackDir);
    Log::info("ApplayPlayerD");
    Log::info(" AttackPos: ", attackerPos.x, ",", attackerPos.y, ",", attackerPos.z,
              " value hit point: ", transform().position().x, ",", transform().position().z);
    if (hitPoints <= 0) {
        Log::info("Returning");
        return;
    }
    lastShot_ = attackDir;
    // Damage equal to the remaining health kills. With 100 health and hits of 40, the bar shows
    // 0.6, then 0.2, and the third hit sets hitPoints to 0 and reports the kill.
    if (hitPoints - damage > 0) {
        hitPoints -= damage;
        if (EnemyLifeBar)
            EnemyLifeBar->fillAmount = hitPoints / initialHitPoints;
        // The reaction gets the hit as a share of full health, 40 of 100 giving 0.4; a full health
        // of zero or less gives 1 and avoids the division.
        if (auto* reaction = gameObject().GetComponent<HitReaction>())
            reaction->hit(initialHitPoints > 0 ? damage / initialHitPoints : 1, attackDir);
    } else {
        hitPoints = 0;
        HitMarker::report(HitMarker::Kind::Kill);
    }
    Log::info(" hit point: ", hitPoints, " intial hit point: ", initialHitPoints,
              " value hit point: ", hitPoints / initialHitPoints);
}

// Returns a point at the height of the character's own origin, which stands in for the ground. A
// shot without direction is taken to come from the front, so its blood falls behind the body.
engine::Vec3 CharacterDamage::markSpot(engine::Vec3 hitPoint, engine::Vec3 direction) const {
    float groundY = transform().position().y;
    engine::Vec3 d = direction.length() > 0 ? direction.normalized() : transform().forward() * -1;
    engine::Vec3 at;
    if (d.y < kDownward) {
        // Follows the shot down to the ground. Struck 1.5 up with d = (0.8, -0.6, 0), it travels
        // 1.5 / 0.6 = 2.5 and lands 2 out, beyond any reach drawn below, so it is pulled in to
        // between 0.25 and 1.4.
        at = hitPoint + d * ((hitPoint.y - groundY) / -d.y);
        engine::Vec3 out{at.x - hitPoint.x, 0, at.z - hitPoint.z};
        float reach = markDice.range(kMarkBehindLow, kMarkReach);
        if (out.length() > reach)
            at = hitPoint + out.normalized() * reach;
    } else {
        // A level or rising shot would meet the ground very far off or never, so only its
        // horizontal heading is used, with a short random distance.
        engine::Vec3 flat{d.x, 0, d.z};
        at = hitPoint + flat.normalized() * markDice.range(kMarkBehindLow, kMarkBehindHigh);
    }
    // Added after the reach limit, so a mark may lie up to 0.25 further out on each axis.
    at += engine::Vec3{markDice.range(-kMarkScatter, kMarkScatter), 0,
                       markDice.range(-kMarkScatter, kMarkScatter)};
    at.y = groundY;
    return at;
}

void CharacterDamage::markGround(engine::Vec3 hitPoint, engine::Vec3 direction) {
    if (bloodMarks.empty())
        return;
    // Looked up on the first mark and kept, so later hits skip the search.
    if (!remains_)
        remains_ = &Remains::in(gameObject().world());
    engine::Vec3 at = markSpot(hitPoint, direction);
    // On layer 3 the mark lies 0.021 + 3 * 0.0005 = 0.0225 above the ground.
    at.y += kMarkLift + kMarkLayerStep * static_cast<float>(remains_->markLayer());
    auto shape = static_cast<std::size_t>(markDice.unit() * static_cast<float>(bloodMarks.size()));
    // With four shapes a roll of 0.6 gives index 2; the min below keeps a roll of exactly 1 from
    // indexing past the end.
    const engine::Prefab& mark = *bloodMarks[std::min(shape, bloodMarks.size() - 1)];
    engine::GameObject& splash = engine::Instantiate(
        gameObject().world(), mark, at, engine::Quat::euler(0, markDice.range(0, 360), 0));
    float size = markDice.range(kMarkSizeLow, kMarkSizeHigh);
    splash.transform().setLocalScale({size, 1, size * markDice.range(0.8f, 1.25f)});
    remains_->keepMark(splash);
}

// Hits on a character already at zero return early, so one death is not started twice from here.
// The order matters: provocation judges the health from before this hit, and the attack must be
// stored before either death path runs.
void CharacterDamage::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                  engine::GameObject* attacker, bool isPlayer, bool isExplosion,
                                  engine::Rigidbody* hitBody, float bodyForce) {
    Log::info("DAM : ", damage, "   ", attackerPos.x, ",", attackerPos.y, ",", attackerPos.z,
              "Player :", isPlayer, "NPC Damaage");
    if (hitPoints <= 0) {
        Log::info("Returning");
        return;
    }
    // An object tagged Enemy loses a flat 50 on top of the damage: from 100, a hit of 30 that is
    // no backstab leaves 20. This chain also means that tagged enemies and rakes are never
    // provoked.
    if (gameObject().CompareTag("Enemy")) {
        hitPoints -= kEnemyTagDamage;
        if (IsRake)
            hitPoints -= damage;
        Log::info("Else Hitpoint Minus");
    } else if (IsRake) {
        hitPoints -= damage;
        Log::info("Else Hitpoint Minus");
    } else if (AIComponent && attacker && !isExplosion) {
        provoke(attacker, isPlayer);
    }
    Log::info("Main If Crossed");
    // The empty rake branch is deliberate in effect: a rake's loss was taken above, so it must
    // skip both the backstab and the ordinary subtraction.
    if (hitPoints - damage <= 0) {
        hitPoints = 0;
    } else if (IsRake) {
    } else if (backstab()) {
        // A hit of 5 takes 160 here, so hitPoints may end below zero; the death tests therefore
        // use <= 0 rather than equality.
        hitPoints -= kBackstabFactor * damage;
        if (sloMoBackstab)
            startPlayerBulletTime(sloMoBackstabTime);
    } else {
        hitPoints -= damage;
        Log::info("Else Hitpoint Minus Die");
    }
    // ApplyForce reads these after a delay and deathImpulse reads them from inside Die, so neither
    // needs the attack passed to it.
    explosionCheck = isExplosion;
    attackerPos2 = attackerPos;
    attackDir2 = attackDir;
    if (!IsRake && AIComponent)
        AIComponent->attackedTime = engine::Time::time();
    if (hitPoints > 0)
        return;
    // A rake's death ends here with its agent stopped: no ragdoll, no replacement body and no kill
    // count.
    if (IsRake) {
        Log::info("Died");
        KillRake();
        return;
    }
    if (AIComponent && AIComponent->vocalFx)
        AIComponent->vocalFx->Stop();
    if (isPlayer && dice.unit() <= sloMoDeathChance)
        startPlayerBulletTime(sloMoDeathTime);
    // The ragdoll path touches no EnemyHandler counter; Die and EnemyDie do the counting.
    if (bodies.size() > 1) {
        if (!ragdollActive)
            RagDollDie(hitBody, bodyForce);
        return;
    }
    Die();
}

// Turns the AI on its attacker once health was already below 65% before this hit. From 100 with
// hits of 40, the first finds a ratio of 1 and does nothing, the second finds 0.6 and provokes.
// The damaged flag then holds, so later attackers do not steal the target. AIComponent and
// attacker must be set.
void CharacterDamage::provoke(engine::GameObject* attacker, bool isPlayer) {
    AI& ai = *AIComponent;
    if (ai.damaged || ai.huntPlayer || hitPoints / initialHitPoints >= kProvokeRatio)
        return;
    if (isPlayer) {
        if (ai.ignoreFriendlyFire)
            return;
        // TargetAIComponent is cleared below because the player is not tracked as an AI; the aim
        // height becomes a quarter of the capsule, 0.5 for one 2 high.
        ai.target = ai.playerObj;
        if (ai.FPSWalkerComponent)
            ai.targetEyeHeight = kPlayerEyeFactor * ai.FPSWalkerComponent->capsuleHeight;
        ai.playerAttacked = true;
        ai.TargetAIComponent = nullptr;
        ai.damaged = true;
        return;
    }
    AI* other = attacker->GetComponent<AI>();
    // Hits from the same faction, or from something without an AI, provoke nothing.
    if (other && other->factionNum != ai.factionNum) {
        ai.target = attacker;
        ai.TargetAIComponent = other;
        ai.targetEyeHeight = other->eyeHeight;
        ai.damaged = true;
    }
}

// Needs the player behind this character with a weapon that either has a swing delay, and so
// counts as melee, or is in the middle of a melee strike.
bool CharacterDamage::backstab() const {
    if (!AIComponent || !AIComponent->playerIsBehind || !AIComponent->PlayerWeaponsComponent)
        return false;
    const WeaponBehavior* w = AIComponent->PlayerWeaponsComponent->current();
    return w && (w->meleeSwingDelay > 0 || w->meleeActive);
}

// The coroutine is started on the player, not here, since Die may destroy this object while the
// slow motion lasts.
void CharacterDamage::startPlayerBulletTime(float seconds) const {
    FPSPlayer* player = gameObject().world().FindObjectOfType<FPSPlayer>();
    if (player)
        player->StartCoroutine(player->ActivateBulletTime(seconds));
}

void CharacterDamage::showCount(int count) const {
    if (enemyCount)
        enemyCount->text = std::to_string(count);
}

// The clip plays on a pooled object of its own, so destroying this character does not cut it off.
void CharacterDamage::playDieSound() const {
    if (dieSound)
        PlayAudioAtPos::PlayClipAt(dieSound, transform().position(), 1, 1, 1, 1, kSoundMaxDistance);
}

// Counts the kill, then replaces the living object with a posed corpse. The object is destroyed
// last because the steps before it still read its transform, children and AI.
void CharacterDamage::Die() {
    Log::info("NPC Death Called can increment count");
    EnemyHandler& handler = *EnemyHandler::instance;
    ++handler.enemykill;
    showCount(handler.enemykill);
    // Equality lets the level end on the kill that reaches the total and not again on later ones.
    if (levelTotal() == handler.enemykill)
        StartCoroutine(GameComplete());
    playDieSound();
    // Without a replacement the kill still counts and sounds, but the object stays in the level.
    if (!deadReplacement)
        return;
    // Arrows stuck in the character are its children and would be destroyed with it.
    releaseArrows();
    engine::GameObject& body =
        engine::Instantiate(*deadReplacement, transform().position(), transform().rotation());
    dead = &body;
    if (blood)
        engine::Instantiate(*blood, transform().position(), transform().rotation());
    // The corpse takes the living pose first, so that the impulse acts on limbs already in their
    // final places.
    CopyTransformsRecurse(transform(), body.transform());
    ignorePlayerCapsule(body);
    deathImpulse(body);
    handOverCorpse(body.GetComponent<RemoveBody>());
    // With notParent set, this object is a child of the real character, so the parent has to go to
    // take everything with it.
    engine::GameObject* doomed = &gameObject();
    if (notParent && transform().parent())
        doomed = transform().parent();
    gameObject().world().Destroy(*doomed);
}

void CharacterDamage::releaseArrows() {
    for (ArrowObject* arrow : gameObject().GetComponentsInChildren<ArrowObject>(true))
        arrow->Release();
}

// Keeps the corpse from blocking or shoving the player. The walker known to the AI is preferred,
// with a world search as the fallback, and an inactive player is skipped.
void CharacterDamage::ignorePlayerCapsule(engine::GameObject& root) const {
    FPSWalker* walker = AIComponent && AIComponent->FPSWalkerComponent
                            ? AIComponent->FPSWalkerComponent.get()
                            : gameObject().world().FindObjectOfType<FPSWalker>();
    if (!walker || !walker->capsule || !walker->gameObject().activeInHierarchy())
        return;
    for (engine::Collider* c : root.GetComponentsInChildren<engine::Collider>(true))
        engine::Physics::IgnoreCollision(*c, *walker->capsule);
}

// A blast at the origin and a character at (3, 0, 0) give (3, 2.5, 0), normalised to about (0.77,
// 0.64, 0): outward, with lift even on level ground. It is measured from the character's origin,
// so its parts share one direction.
engine::Vec3 CharacterDamage::blastDirection() const {
    engine::Vec3 below = attackerPos2 - engine::Vec3::up() * kBlastDepth;
    return (transform().position() - below).normalized();
}

// Recasts the stored attack to find the rigidbody it meets and pushes that one alone. Failing
// that, a blast throws each part with its own random strength, while any other attack pushes just
// the part named "Chest".
void CharacterDamage::deathImpulse(engine::GameObject& body) {
    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(attackerPos2, kImpulseRadius, attackDir2, hit, kImpulseRange,
                                    raymask) &&
        hit.rigidbody && attackDir2.x != 0) {
        hit.rigidbody->AddForce(attackDir2 * kImpulseStrength, engine::ForceMode::Impulse);
        return;
    }
    for (engine::Rigidbody* part : body.GetComponentsInChildren<engine::Rigidbody>(true)) {
        if (explosionCheck)
            part->AddForce(blastDirection() * dice.range(4.5f, 7.5f), engine::ForceMode::Impulse);
        else if (part->gameObject().name == "Chest")
            part->AddForce((transform().position() - attackerPos2).normalized() * kImpulseStrength,
                           engine::ForceMode::Impulse);
    }
}

// Does nothing for a body without a RemoveBody. With removeBody off, the remover is switched off
// too, so the corpse stays.
void CharacterDamage::handOverCorpse(RemoveBody* remover) const {
    if (!remover)
        return;
    remover->setEnabled(removeBody);
    if (removeBody)
        remover->bodyStayTime = bodyStayTime;
}

// Keeps this object as its own corpse. The character leaves the registry and its spawner's live
// set at once, so its place is free while the body still lies there.
void CharacterDamage::RagDollDie(engine::Rigidbody* hitBody, float bodyForce) {
    playDieSound();
    if (AIComponent) {
        AI& ai = *AIComponent;
        if (ai.NPCRegistryComponent)
            ai.NPCRegistryComponent->UnregisterNPC(ai);
        if (ai.spawned && ai.NPCSpawnerComponent)
            ai.NPCSpawnerComponent->UnregisterSpawnedNPC(ai);
    }
    stopCharacter();
    // Update acts on this flag and releases the limbs; ApplyForce waits for that.
    ragdollActive = true;
    StartCoroutine(ApplyForce(hitBody, bodyForce));
    handOverCorpse(RemoveBodyComponent.get());
}

void CharacterDamage::stopCharacter() {
    if (!AIComponent)
        return;
    AI& ai = *AIComponent;
    // A running animation would keep writing the bones and fight the ragdoll, so whichever system
    // is in use is stopped.
    if (ai.useMecanim && ai.AnimatorComponent)
        ai.AnimatorComponent->setEnabled(false);
    else if (!ai.useMecanim && ai.AnimationComponent)
        ai.AnimationComponent->setEnabled(false);
    // Disabling the gun also stops the Update that would put out its flash, so the flash is put
    // out by hand first.
    if (NPCAttack* attack = ai.NPCAttackComponent.get()) {
        if (attack->muzzleFlash)
            attack->muzzleFlash->setEnabled(false);
        attack->setEnabled(false);
    }
    ai.StopAllCoroutines();
    if (ai.agent)
        ai.agent->setEnabled(false);
    ai.setEnabled(false);
}

engine::Routine CharacterDamage::ApplyForce(engine::Ref<engine::Rigidbody> body, float) {
    // Gives Update time to make the bodies non-kinematic, since an impulse does not move a
    // kinematic body.
    co_await engine::WaitForSeconds{kForceDelay};
    // The parts and the struck body are tested for null because they may have been destroyed
    // during the wait.
    if (explosionCheck) {
        for (const auto& part : bodies)
            if (part)
                part->AddForce(blastDirection() * dice.range(2.5f, 4.5f),
                               engine::ForceMode::Impulse);
    } else if (body) {
        body->AddForce(attackDir2 * attackForce, engine::ForceMode::Impulse);
    }
}

// ragdollState records that the limbs are frozen, ragdollActive that they should be loose. A
// living character freezes once, death releases it once, and then neither branch matches until
// ragdollActive is cleared again. Characters with one rigidbody or none are left alone.
void CharacterDamage::Update() {
    if (bodies.size() <= 1)
        return;
    if (!ragdollActive && !ragdollState)
        freezeRagdoll();
    else if (ragdollActive && ragdollState)
        releaseRagdoll();
}

void CharacterDamage::freezeRagdoll() {
    for (const auto& body : bodies)
        if (body)
            body->isKinematic = true;
    // If the character is frozen again after a death, the gun returns to its hand and the dropped
    // copy goes, so there are never two.
    if (gunObj) {
        gunObj->SetActive(true);
        if (gunInst)
            gameObject().world().Destroy(*gunInst);
    }
    ragdollState = true;
}

// Sets up the collisions before the bodies become dynamic, so the first physics step already
// follows the new rules.
void CharacterDamage::releaseRagdoll() {
    if (AIComponent) {
        const auto& parts = AIComponent->colliders;
        // Passing false turns collision back on, so that limbs rest on each other. Starting j
        // after i visits each pair once: four colliders make six pairs.
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                if (parts[i] && parts[j])
                    engine::Physics::IgnoreCollision(*parts[i], *parts[j], false);
        FPSWalker* walker = AIComponent->FPSWalkerComponent.get();
        if (walker && walker->capsule && walker->gameObject().activeInHierarchy())
            for (const auto& part : parts)
                if (part)
                    engine::Physics::IgnoreCollision(*part, *walker->capsule);
    }
    for (const auto& body : bodies)
        if (body)
            body->isKinematic = false;
    if (gunObj)
        dropGun();
    ragdollState = false;
}

// The gun in hand is hidden even when there is no gunItem to drop.
void CharacterDamage::dropGun() {
    gunObj->SetActive(false);
    if (!gunItem)
        return;
    engine::Transform& held = gunObj->transform();
    engine::GameObject& gun = engine::Instantiate(*gunItem, held.position(), held.rotation());
    gun.transform().Rotate({0, 180, 180});
    gun.transform().setPosition(gun.transform().position() + transform().forward() * kGunOffset);
    // Remembered so that freezeRagdoll can destroy the dropped gun.
    gunInst = &gun;
    // Zero or less leaves the gun lying for good. The timer runs on the pickup itself, so it does
    // not depend on the corpse staying.
    if (gunStayTime > 0)
        if (auto* pickup = gun.GetComponent<WeaponPickup>())
            pickup->StartCoroutine(pickup->DestroyWeapon(gunStayTime));
}

// Adds to enemykiled, a separate counter from the enemykill that Die raises, so the two totals do
// not mix.
void CharacterDamage::EnemyDie(int value) {
    EnemyHandler& handler = *EnemyHandler::instance;
    handler.enemykiled += value;
    Log::info("NPC Death Called can increment count");
    Log::info("count Enemy: ", handler.enemykiled);
    showCount(handler.enemykiled);
    // A value above 1 can step over the total, 9 + 2 passing 10, so this tests for at least; each
    // later call past the total asks for completion again.
    if (handler.enemykiled >= levelTotal())
        LevelEvents::current().DelayLevelComplete();
    if (auto* meter = gameObject().world().FindObjectOfType<BulletTimeMeter>())
        meter->onKill();
    playDieSound();
}

engine::Routine CharacterDamage::GameComplete() {
    LevelEvents::current().OnLevelCompletePannelShow();
    co_await engine::WaitForSeconds{1};
}

void CharacterDamage::KillRake() {
    if (auto* agent = gameObject().GetComponent<engine::NavMeshAgent>())
        agent->Stop();
}

// Poses the corpse like the living character, pairing children by name. A parent is set before its
// children because moving it carries them along. A child without a namesake keeps its own pose,
// and so does everything below it.
void CharacterDamage::CopyTransformsRecurse(const engine::Transform& src, engine::Transform& dst) {
    dst.setPosition(src.position());
    dst.setRotation(src.rotation());
    for (engine::GameObject* child : dst.children())
        if (engine::GameObject* match = src.Find(child->name))
            CopyTransformsRecurse(match->transform(), child->transform());
}
