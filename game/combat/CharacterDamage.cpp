/*
 * Applies hits to a character, tracks its hit points and runs its death. ApplyDamage subtracts the
 * hit, may turn the character's AI on its attacker, and at zero ends in KillRake for a rake or Die
 * for the rest. Die counts the kill in the shared EnemyHandler, reports a reached total to the
 * level controller and swaps the body for a posed replacement. EnemyDie keeps a separate
 * EnemyHandler tally with its own report.
 */
#include "game/combat/CharacterDamage.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/EnemyHandler.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/LevelEvents.h"
#include "game/core/GameManager.h"
#include "game/kit/AI.h"
#include "game/kit/FPSWalker.h"
#include "game/kit/PlayAudioAtPos.h"
#include "game/kit/PlayerWeapons.h"
#include "game/kit/RemoveBody.h"
#include "game/kit/WeaponBehavior.h"

#include <random>

using engine::Log;

namespace {
constexpr float kEnemyTagDamage = 50;
constexpr float kProvokeRatio = 0.65f;
constexpr float kPlayerEyeFactor = 0.25f;
constexpr float kBackstabFactor = 32;
constexpr float kSoundMaxDistance = 500;

// One static generator with a fixed seed serves all characters, so the sequence of draws is the
// same in each run.
float random01() {
    static std::mt19937 rng{777};
    return std::uniform_real_distribution<float>(0, 1)(rng);
}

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
        .field("enemyCount", &CharacterDamage::enemyCount)
        .field("EnemyLifeBar", &CharacterDamage::EnemyLifeBar)
        .op("EnemyDie", &CharacterDamage::EnemyDie)
        .op("Die", &CharacterDamage::Die)
        .op("KillRake", &CharacterDamage::KillRake);
}

void CharacterDamage::OnEnable() {
    RemoveBodyComponent = gameObject().GetComponent<RemoveBody>();
    // With removeBody set, RemoveBody stays off on the living character; Die turns it on for the
    // replacement body instead.
    if (removeBody && RemoveBodyComponent)
        RemoveBodyComponent->setEnabled(false);
    if (!AIComponent)
        AIComponent = gameObject().GetComponent<AI>();
    // The hit points at enabling become the full mark that the life bar and provoke divide by, so
    // enabling a character at 60 makes 60 its new 100 percent.
    initialHitPoints = hitPoints;
    if (EnemyLifeBar)
        EnemyLifeBar->fillAmount = 1;
}

void CharacterDamage::ApplyplayerDamage(float damage, engine::Vec3, engine::Vec3 attackerPos,
                                        engine::GameObject*, bool, bool, engine::GameObject*,
                                        float) {
    if (bloodPartical)
        engine::Instantiate(*bloodPartical, attackerPos, engine::Quat{});
    Log::info("ApplayPlayerD");
    Log::info(" AttackPos: ", attackerPos.x, ",", attackerPos.y, ",", attackerPos.z,
              " value hit point: ", transform().position().x, ",", transform().position().z);
    if (hitPoints <= 0) {
        Log::info("Returning");
        return;
    }
    if (hitPoints - damage > 0) {
        hitPoints -= damage;
        if (EnemyLifeBar)
            EnemyLifeBar->fillAmount = hitPoints / initialHitPoints;
    } else {
        hitPoints = 0;
    }
    Log::info(" hit point: ", hitPoints, " intial hit point: ", initialHitPoints,
              " value hit point: ", hitPoints / initialHitPoints);
}

void CharacterDamage::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                  engine::GameObject* attacker, bool isPlayer, bool isExplosion,
                                  engine::GameObject*, float) {
    Log::info("DAM : ", damage, "   ", attackerPos.x, ",", attackerPos.y, ",", attackerPos.z,
              "Player :", isPlayer, "NPC Damaage");
    if (hitPoints <= 0) {
        Log::info("Returning");
        return;
    }
    // A tagged enemy that is no rake loses a flat 50 here and the hit's own damage further down:
    // from 100, a hit of 10 leaves 50, then 40 unless it is a backstab. Tagged enemies and rakes
    // never reach provoke.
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
    if (hitPoints - damage <= 0) {
        hitPoints = 0;
    } else if (IsRake) {
    } else if (backstab()) {
        // Reached only when the plain damage would not kill. The result may go below zero, which
        // still counts as death below: an untagged character at 100 loses 160 to a backstab of 5
        // and ends at -60.
        hitPoints -= kBackstabFactor * damage;
        if (sloMoBackstab)
            startPlayerBulletTime(sloMoBackstabTime);
    } else {
        hitPoints -= damage;
        Log::info("Else Hitpoint Minus Die");
    }
    explosionCheck = isExplosion;
    attackerPos2 = attackerPos;
    attackDir2 = attackDir;
    if (!IsRake && AIComponent)
        AIComponent->attackedTime = engine::Time::time();
    if (hitPoints > 0)
        return;
    // A rake's death only stops its agent: no kill is counted, no sound plays and the object
    // stays.
    if (IsRake) {
        Log::info("Died");
        KillRake();
        return;
    }
    if (AIComponent && AIComponent->vocalFx)
        AIComponent->vocalFx->Stop();
    if (isPlayer && random01() <= sloMoDeathChance)
        startPlayerBulletTime(sloMoDeathTime);
    Die();
}

// Turns the AI on its attacker once hit points are below 65 percent of the full mark. ApplyDamage
// calls this before subtracting the hit, so from 100 with hits of 20 the first two see 100 and 80
// and do nothing, and the third sees 60 and provokes. AIComponent and attacker must not be null.
void CharacterDamage::provoke(engine::GameObject* attacker, bool isPlayer) {
    AI& ai = *AIComponent;
    if (ai.damaged || ai.huntPlayer || hitPoints / initialHitPoints >= kProvokeRatio)
        return;
    if (isPlayer) {
        if (ai.ignoreFriendlyFire)
            return;
        ai.target = ai.playerObj;
        if (ai.FPSWalkerComponent)
            ai.targetEyeHeight = kPlayerEyeFactor * ai.FPSWalkerComponent->capsuleHeight;
        ai.playerAttacked = true;
        ai.TargetAIComponent = nullptr;
        ai.damaged = true;
        return;
    }
    AI* other = attacker->GetComponent<AI>();
    // A hit from the same faction leaves damaged unset, so a later attacker can still provoke this
    // character.
    if (other && other->factionNum != ai.factionNum) {
        ai.target = attacker;
        ai.TargetAIComponent = other;
        ai.targetEyeHeight = other->eyeHeight;
        ai.damaged = true;
    }
}

bool CharacterDamage::backstab() const {
    if (!AIComponent || !AIComponent->playerIsBehind || !AIComponent->PlayerWeaponsComponent)
        return false;
    const WeaponBehavior* w = AIComponent->PlayerWeaponsComponent->current();
    return w && (w->meleeSwingDelay > 0 || w->meleeActive);
}

// The coroutine runs on the player, not on this character, which Die may destroy straight
// afterwards.
void CharacterDamage::startPlayerBulletTime(float seconds) const {
    FPSPlayer* player = gameObject().world().FindObjectOfType<FPSPlayer>();
    if (player)
        player->StartCoroutine(player->ActivateBulletTime(seconds));
}

void CharacterDamage::showCount(int count) const {
    if (enemyCount)
        enemyCount->text = std::to_string(count);
}

void CharacterDamage::playDieSound() const {
    if (dieSound)
        PlayAudioAtPos::PlayClipAt(dieSound, transform().position(), 1, 1, 1, 1, kSoundMaxDistance);
}

void CharacterDamage::Die() {
    Log::info("NPC Death Called can increment count");
    EnemyHandler& handler = *EnemyHandler::instance;
    ++handler.enemykill;
    showCount(handler.enemykill);
    // The count rises by one here, so equality holds at the kill that lands on the total and not
    // for kills past it.
    if (levelTotal() == handler.enemykill)
        StartCoroutine(GameComplete());
    playDieSound();
    // Without a replacement the object stays in the world; only the count, its report and the
    // sound happen.
    if (!deadReplacement)
        return;
    dead = &engine::Instantiate(*deadReplacement, transform().position(), transform().rotation());
    if (blood)
        engine::Instantiate(*blood, transform().position(), transform().rotation());
    CopyTransformsRecurse(transform(), dead->transform());
    if (auto* remover = dead->GetComponent<RemoveBody>()) {
        remover->setEnabled(removeBody);
        remover->bodyStayTime = bodyStayTime;
    }
    engine::GameObject* doomed = &gameObject();
    if (notParent && transform().parent())
        doomed = transform().parent();
    gameObject().world().Destroy(*doomed);
}

void CharacterDamage::EnemyDie(int value) {
    EnemyHandler& handler = *EnemyHandler::instance;
    handler.enemykiled += value;
    Log::info("NPC Death Called can increment count");
    Log::info("count Enemy: ", handler.enemykiled);
    showCount(handler.enemykiled);
    // A value above 1 can step over the total, from 4 to 6 with a total of 5, so this compares
    // with >= where Die uses ==.
    if (handler.enemykiled >= levelTotal())
        LevelEvents::current().DelayLevelComplete();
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

// Walks the replacement's children and looks up each name in the source. A child without a match
// keeps its own pose, and nothing below it is visited.
void CharacterDamage::CopyTransformsRecurse(const engine::Transform& src, engine::Transform& dst) {
    dst.setPosition(src.position());
    dst.setRotation(src.rotation());
    for (engine::GameObject* child : dst.children())
        if (engine::GameObject* match = src.Find(child->name))
            CopyTransformsRecurse(match->transform(), child->transform());
}
