/*
 * Runs a character frame by frame: Update works out where the player stands, may adopt it as the
 * target, and then has pursue steer the navigation agent. Enabling and disabling the component
 * adds it to and removes it from the registry, if it has one.
 */
#include "game/npc/AI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/npc/NPCRegistry.h"

void AI::reflect(engine::TypeBuilder<AI>& t) {
    t.extends<engine::Component>()
        .field("damaged", &AI::damaged)
        .field("huntPlayer", &AI::huntPlayer)
        .field("target", &AI::target)
        .field("factionNum", &AI::factionNum)
        .field("playerAttacked", &AI::playerAttacked)
        .field("playerIsBehind", &AI::playerIsBehind)
        .field("attackedTime", &AI::attackedTime)
        .field("spawned", &AI::spawned)
        .field("attackRange", &AI::attackRange);
}

void AI::OnEnable() {
    if (NPCRegistryComponent)
        NPCRegistryComponent->RegisterNPC(*this);
}

void AI::OnDisable() {
    if (NPCRegistryComponent)
        NPCRegistryComponent->UnregisterNPC(*this);
}

void AI::Start() {
    // References that are already set are kept; only empty ones are looked up on this object.
    if (!agent)
        agent = gameObject().GetComponent<engine::NavMeshAgent>();
    if (!AnimatorComponent)
        AnimatorComponent = gameObject().GetComponent<engine::Animator>();
}

void AI::Update() {
    if (playerObj) {
        // The player counts as behind when it stands in the half-space behind the character.
        engine::Vec3 toPlayer = playerObj->transform().position() - transform().position();
        // Facing (0, 0, 1), a player at offset (1, 0, -2) gives -2 and is behind; one exactly to
        // the side gives 0 and is not.
        playerIsBehind = engine::dot(transform().forward(), toPlayer) < 0;
        if (huntPlayer && !target)
            target = playerObj;
    }
    pursue();
}

void AI::pursue() {
    if (!agent || !agent->enabled())
        return;
    if (!target) {
        agent->setIsStopped(true);
        return;
    }
    engine::Vec3 goal = target->transform().position();
    bool inReach = engine::distance(transform().position(), goal) <= attackRange;
    // The limit is inclusive: with a range of 8 the character stands at 8 and walks at 8.1. Its
    // destination is renewed every frame because the target may move.
    agent->setIsStopped(inReach);
    if (!inReach)
        agent->SetDestination(goal);
}
