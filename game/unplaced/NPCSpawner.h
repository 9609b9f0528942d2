// Kept though no scene places it: brings NPCs in from a template; a dying spawned NPC unregisters
// through it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

#include <memory>
#include <vector>

class AI;
class NPCRegistry;

/// Brings characters from a template into the level at its own place, one every `spawnDelay`
/// seconds while fewer than `maxActive` of them live, until `totalToSpawn` have come (a
/// negative total never runs out).
class NPCSpawner : public engine::Component {
public:
    static constexpr const char* kTypeName = "NPCSpawner";
    static void reflect(engine::TypeBuilder<NPCSpawner>& t);

    std::shared_ptr<engine::Prefab> NPCPrefab;
    engine::Ref<NPCRegistry> NPCRegistryComponent;
    engine::Ref<engine::GameObject> playerObj; // handed to each character it brings
    int maxActive = 3;
    int totalToSpawn = -1;
    float spawnDelay = 5;
    int spawnedCount = 0;
    std::vector<engine::Ref<AI>> spawnedNPCs;

    void Start() override;
    /// Brings one character now when the limits allow; false when they do not.
    bool SpawnNPC();
    void SpawnNext() { SpawnNPC(); }
    /// Removes a character from the live set (it died or left).
    void UnregisterSpawnedNPC(AI& NpcAI);
    int liveCount() const;
};
