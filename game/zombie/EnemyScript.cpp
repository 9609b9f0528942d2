#include "game/zombie/EnemyScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/sound/AudioClipsSource.h"
#include "game/sound/SoundManager.h"
#include "game/support/Required.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/DeadBody.h"
#include "game/zombie/ZombieView.h"

#include <algorithm>

using engine::Log;

namespace {
constexpr float kFirstRefresh = 0.3f;
constexpr float kRemovalDelay = 0.35f;
constexpr float kTurnRate = 1000; // slerp factor per second: a turn completes within a frame
// Past these distances from the player a zombie is drawn small enough that its limbs posed
// every other (then every fourth) frame and steering from fewer trial velocities look the
// same; a horde then costs little more per zombie than a handful.
constexpr float kDetailDistance = 8;
constexpr float kFarDistance = 20;
constexpr int kFarPoseEvery = 2;
constexpr int kFarthestPoseEvery = 4;
// A zombie the camera cannot show is posed rarely: no shot can reach its head unseen (shots
// leave from the view; blasts strike the body), and its death poses it afresh.
constexpr int kUnseenPoseEvery = 8;
constexpr float kArmsReach = 0.6f; // beyond the agent's half height, round the figure
} // namespace

void EnemyScript::reflect(engine::TypeBuilder<EnemyScript>& t) {
    t.extends<engine::Component>()
        .field("agent", &EnemyScript::agent)
        .field("AreaToChase", &EnemyScript::AreaToChase)
        .field("AreaToCatch", &EnemyScript::AreaToCatch)
        .field("enemy", &EnemyScript::enemy)
        .field("decisionDelay", &EnemyScript::decisionDelay)
        .field("objectToChase", &EnemyScript::objectToChase)
        .field("FirstEnemyWaypoints", &EnemyScript::FirstEnemyWaypoints)
        .field("agentWalkSpeed", &EnemyScript::agentWalkSpeed)
        .field("agentRunSpeed", &EnemyScript::agentRunSpeed)
        .field("EnemyAlive", &EnemyScript::EnemyAlive)
        .field("currentWaypoint", &EnemyScript::currentWaypoint)
        .field("blowDamage", &EnemyScript::blowDamage)
        .field("anim", &EnemyScript::anim)
        .field("UpdateCheck", &EnemyScript::UpdateCheck)
        .field("DestroyPartical", &EnemyScript::DestroyPartical)
        .field("currentState", &EnemyScript::currentState)
        .op("SetDestination", &EnemyScript::SetDestination)
        .op("FaceTarget", &EnemyScript::FaceTarget)
        .op("applayDamg", &EnemyScript::applayDamg)
        .op("DestroyMe", &EnemyScript::DestroyMe)
        .op("joinChase", &EnemyScript::joinChase);
}

void EnemyScript::Start() {
    FirstEnemyWaypoints.clear();
    for (engine::GameObject* w : gameObject().world().FindGameObjectsWithTag("Waypoints"))
        FirstEnemyWaypoints.push_back(w);
    anim = gameObject().GetComponent<engine::Animator>();
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    damage_ = gameObject().GetComponent<CharacterDamage>();
    InvokeRepeating("SetDestination", kFirstRefresh, decisionDelay);
    if (!FirstEnemyWaypoints.empty()) {
        int count = static_cast<int>(FirstEnemyWaypoints.size());
        currentWaypoint = (currentWaypoint % count + count) % count;
    }
    if (currentState == EnemyStates::Patrolling && !FirstEnemyWaypoints.empty())
        agent->SetDestination(
            engine::at(FirstEnemyWaypoints, currentWaypoint)->transform().position());
}

void EnemyScript::Update() {
    Log::info("''''''''''''Enemy Update");
    if (!EnemyAlive) {
        if (DestroyPartical)
            DestroyPartical->SetActive(true);
        if (!removing_) {
            removing_ = true;
            leaveBody();
            StartCoroutine(DestroyMe());
        }
        return;
    }
    if (damage_->hitPoints == 0)
        EnemyAlive = false;
    if (FirstEnemyWaypoints.empty()) {
        anim->SetTrigger("isIdle");
        Log::info("''''''''''''Enemy idle");
        return;
    }
    float d = engine::distance(transform().position(), objectToChase->transform().position());
    detailFor(d);
    if (d <= AreaToChase)
        packChase_ = false; // near enough to notice the player on its own
    if (d > AreaToChase && !packChase_)
        patrol();
    else if (d <= AreaToCatch)
        strike();
    else
        chase();
    if (currentState == EnemyStates::Patrolling)
        walkToWaypoint();
}

void EnemyScript::leaveBody() {
    if (!deadReplacement)
        return;
    engine::GameObject& body = engine::Instantiate(gameObject().world(), *deadReplacement,
                                                   transform().position(), transform().rotation());
    if (anim)
        anim->poseNow(); // the body falls from the pose of this very frame
    if (auto* corpse = body.GetComponent<DeadBody>())
        corpse->takeFigure(gameObject(), DestroyPartical.get(),
                           damage_ ? damage_->lastShot() : engine::Vec3{});
    // The body falls from here on; the zombie, unseen, sees its removal through.
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        r->setEnabled(false);
}

void EnemyScript::detailFor(float distanceToTarget) {
    const float half = agent->height / 2;
    const engine::Vec3 middle = transform().position() + engine::Vec3{0, half, 0};
    const bool shown = zombie_view::mayShow(gameObject().world(), middle, half + kArmsReach);
    anim->poseEvery = !shown                               ? kUnseenPoseEvery
                      : distanceToTarget > kFarDistance    ? kFarthestPoseEvery
                      : distanceToTarget > kDetailDistance ? kFarPoseEvery
                                                           : 1;
    agent->roughAvoidance = distanceToTarget > kDetailDistance;
}

bool EnemyScript::fixedSpeeds() const {
    return gameObject().name == kFixedSpeedName;
}

void EnemyScript::patrol() {
    currentState = EnemyStates::Patrolling;
    agent->speed = fixedSpeeds() ? kFixedWalkSpeed : agentWalkSpeed;
    anim->SetTrigger("isWalking");
}

void EnemyScript::strike() {
    if (UpdateCheck)
        return;
    FaceTarget();
    anim->SetTrigger("isAttacking");
    currentState = EnemyStates::Catch;
    agent->SetDestination(transform().position());
}

void EnemyScript::chase() {
    bool starting = currentState == EnemyStates::Patrolling || currentState == EnemyStates::Idle;
    currentState = EnemyStates::Chasing;
    if (starting && !packChase_)
        rallyPack();
    anim->SetTrigger("isRunning");
    anim->ResetTrigger("isIdle");
    anim->ResetTrigger("isAttacking");
    anim->ResetTrigger("isWalking");
    agent->speed = fixedSpeeds() ? kFixedRunSpeed : agentRunSpeed;
    SetDestination();
}

void EnemyScript::rallyPack() {
    for (EnemyScript* mate : gameObject().world().FindObjectsOfType<EnemyScript>()) {
        if (mate == this || !mate->EnemyAlive || mate->currentState != EnemyStates::Patrolling)
            continue;
        if (engine::distance(mate->transform().position(), transform().position()) <= kPackRadius)
            mate->joinChase();
    }
}

void EnemyScript::joinChase() {
    if (EnemyAlive && objectToChase)
        packChase_ = true;
}

void EnemyScript::walkToWaypoint() {
    int count = static_cast<int>(FirstEnemyWaypoints.size());
    engine::Vec3 target = engine::at(FirstEnemyWaypoints, currentWaypoint)->transform().position();
    if (engine::distance(transform().position(), target) <= kWaypointReached) {
        currentWaypoint = (currentWaypoint + 1) % count;
        target = engine::at(FirstEnemyWaypoints, currentWaypoint)->transform().position();
    }
    agent->SetDestination(target);
}

void EnemyScript::SetDestination() {
    if (currentState == EnemyStates::Chasing)
        agent->SetDestination(objectToChase->transform().position());
    else
        enemy->constraints = engine::RigidbodyConstraints::FreezeAll;
}

void EnemyScript::FaceTarget() {
    engine::Vec3 to = (objectToChase->transform().position() - transform().position()).normalized();
    to.y = 0;
    if (to.sqrLength() < 1e-12f)
        return; // standing on the player: no direction to turn to
    engine::Quat look = engine::Quat::lookRotation(to, engine::Vec3::up());
    float k = std::min(1.0f, engine::Time::deltaTime() * kTurnRate);
    transform().setRotation(engine::Quat::slerp(transform().rotation(), look, k));
}

void EnemyScript::applayDamg() {
    // A blow still in its swing when the zombie falls does not land.
    if (!EnemyAlive || (damage_ && damage_->hitPoints <= 0))
        return;
    // The blow passes no attacker, so a raised guard never blocks it; its origin aims the hint.
    required<FPSPlayer>(*objectToChase)
        .ApplyDamage(blowDamage, nullptr, false, transform().position());
}

engine::Routine EnemyScript::DestroyMe() {
    co_await engine::WaitForSeconds{kRemovalDelay};
    SoundManager::Instance()->PlayEffect(AudioClipsSource::Instance->zombideath);
    damage_->EnemyDie(1);
    gameObject().world().Destroy(gameObject());
}
