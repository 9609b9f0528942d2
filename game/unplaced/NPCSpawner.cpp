/*
 * Instantiates NPCPrefab on a repeating timer and keeps weak track of the results in spawnedNPCs.
 * SpawnNPC checks the limits, links the new AI back to this spawner and its registry, and stores
 * it. When that character dies, UnregisterSpawnedNPC frees its place for the next tick.
 */
#include "game/unplaced/NPCSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/npc/AI.h"
#include "game/npc/NPCRegistry.h"

#include <algorithm>

void NPCSpawner::reflect(engine::TypeBuilder<NPCSpawner>& t) {
    t.extends<engine::Component>()
        .field("maxActive", &NPCSpawner::maxActive)
        .field("totalToSpawn", &NPCSpawner::totalToSpawn)
        .field("spawnDelay", &NPCSpawner::spawnDelay)
        .field("spawnedCount", &NPCSpawner::spawnedCount)
        .field("spawnedNPCs", &NPCSpawner::spawnedNPCs)
        .op("SpawnNext", &NPCSpawner::SpawnNext);
}

void NPCSpawner::Start() {
    if (!NPCPrefab) {
        engine::Log::error("NPCSpawner on ", gameObject().name, " has no character to spawn");
        return;
    }
    // The first character comes after one full delay, not at once.
    InvokeRepeating("SpawnNext", spawnDelay, spawnDelay);
}

// Entries whose character is gone test false, so a destroyed NPC stops counting even if it never
// unregistered.
int NPCSpawner::liveCount() const {
    return static_cast<int>(std::count_if(spawnedNPCs.begin(), spawnedNPCs.end(),
                                          [](const auto& r) { return static_cast<bool>(r); }));
}

bool NPCSpawner::SpawnNPC() {
    if (!NPCPrefab || liveCount() >= maxActive ||
        (totalToSpawn >= 0 && spawnedCount >= totalToSpawn))
        return false;
    engine::GameObject& npc =
        engine::Instantiate(*NPCPrefab, transform().position(), transform().rotation());
    // Counted before the AI check, so a prefab without an AI uses up totalToSpawn but never fills
    // a maxActive place.
    ++spawnedCount;
    AI* ai = npc.GetComponent<AI>();
    if (!ai) {
        engine::Log::error("NPCSpawner on ", gameObject().name, ": the spawned ", npc.name,
                           " has no AI");
        return true;
    }
    ai->spawned = true;
    ai->NPCSpawnerComponent = this;
    ai->NPCRegistryComponent = NPCRegistryComponent;
    if (playerObj)
        ai->playerObj = playerObj;
    if (NPCRegistryComponent && ai->isActiveAndEnabled())
        NPCRegistryComponent->RegisterNPC(*ai);
    std::erase_if(spawnedNPCs, [](const auto& r) { return !r; });
    spawnedNPCs.push_back(ai);
    return true;
}

void NPCSpawner::UnregisterSpawnedNPC(AI& NpcAI) {
    std::erase_if(spawnedNPCs, [&](const auto& r) { return !r || r == &NpcAI; });
}
