#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vec.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
class Rigidbody;
} // namespace engine
class CharacterDamage;

enum class EnemyStates : std::int32_t { Patrolling = 0, Chasing = 1, Catch = 2, Idle = 3 };

/// A zombie's mind: from its distance to the player alone it patrols the level's waypoints,
/// runs at the player or stands and strikes; once its hit points are spent it shows its death,
/// leaves its body to fall, reports the kill and goes.
class EnemyScript : public engine::Component {
public:
    static constexpr const char* kTypeName = "EnemyScript";
    static void reflect(engine::TypeBuilder<EnemyScript>& t);

    /// The one zombie whose speeds are fixed whatever the scene sets.
    static constexpr const char* kFixedSpeedName = "zombie 7";
    static constexpr float kFixedWalkSpeed = 1.5f;
    static constexpr float kFixedRunSpeed = 2.5f;
    static constexpr float kWaypointReached = 2.0f;
    static constexpr float kBlowDamage = 10.0f;
    /// When a zombie starts to chase, the zombies this near it that are not chasing yet run
    /// at the player with it, wherever the player is: a horde arrives in packs.
    static constexpr float kPackRadius = 6.0f;

    engine::Ref<engine::NavMeshAgent> agent;
    float AreaToChase = 10;
    float AreaToCatch = 1.5f;
    engine::Ref<engine::Rigidbody> enemy;
    float decisionDelay = 1;
    engine::Ref<engine::GameObject> objectToChase;
    std::vector<engine::Ref<engine::GameObject>> FirstEnemyWaypoints;
    float agentWalkSpeed = 1;
    float agentRunSpeed = 3;
    bool EnemyAlive = true;
    /// The waypoint it heads for first; the level spreads them, so a horde fans out.
    int currentWaypoint = 0;
    /// Hit points one blow takes from the player.
    float blowDamage = kBlowDamage;
    engine::Ref<engine::Animator> anim;
    bool UpdateCheck = false;
    engine::Ref<engine::GameObject> DestroyPartical;
    EnemyStates currentState = EnemyStates::Patrolling;
    /// The body left where the zombie fell; without one the zombie simply goes.
    std::shared_ptr<engine::Prefab> deadReplacement;

    void SetDestination();
    void FaceTarget();
    void applayDamg();
    /// Runs at the player with a pack mate until it is near enough to notice the player
    /// itself; the normal rules take over from there.
    void joinChase();
    bool inPack() const { return packChase_; }
    engine::Routine DestroyMe();

    void Start() override;
    void Update() override;

private:
    bool fixedSpeeds() const;
    void patrol();
    void chase();
    void rallyPack();
    void strike();
    void walkToWaypoint();
    void detailFor(float distanceToTarget);
    void leaveBody();

    engine::Ref<CharacterDamage> damage_;
    bool removing_ = false;
    bool packChase_ = false;
};
