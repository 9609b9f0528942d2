#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Animation;
class Animator;
class AudioSource;
class Collider;
class GameObject;
class NavMeshAgent;
} // namespace engine
class FPSWalker;
class NPCAttack;
class NPCRegistry;
class NPCSpawner;
class PlayerWeapons;

/// A non-player character's mind: whom it targets, whether it was provoked, its faction. It
/// walks its navigation agent toward its target until it is within its attack's reach, and it
/// belongs to the registry of live characters while it is enabled.
class AI : public engine::Component {
public:
    static constexpr const char* kTypeName = "AI";
    static void reflect(engine::TypeBuilder<AI>& t);

    bool damaged = false;
    bool huntPlayer = false;
    bool ignoreFriendlyFire = false;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> target;
    float targetEyeHeight = 0;
    bool playerAttacked = false;
    engine::Ref<AI> TargetAIComponent;
    int factionNum = 1;
    float eyeHeight = 1.6f;
    bool playerIsBehind = false;
    float attackedTime = -1;
    engine::Ref<engine::AudioSource> vocalFx;
    bool spawned = false;
    /// The character's own colliders (body parts), kept from colliding with each other.
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool useMecanim = true;
    engine::Ref<engine::Animator> AnimatorComponent;
    engine::Ref<engine::Animation> AnimationComponent;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<FPSWalker> FPSWalkerComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<NPCAttack> NPCAttackComponent;
    engine::Ref<NPCRegistry> NPCRegistryComponent;
    engine::Ref<NPCSpawner> NPCSpawnerComponent;
    /// How close the character walks to its target before it stands and attacks.
    float attackRange = 8;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void pursue();
};
