/*
 * Keeps a list of characters without duplicates and searches it linearly for the closest one of
 * another faction.
 */
#include "game/npc/NPCRegistry.h"

#include "engine/core/GameObject.h"
#include "game/npc/AI.h"

#include <algorithm>

void NPCRegistry::reflect(engine::TypeBuilder<NPCRegistry>& t) {
    t.extends<engine::Component>().field("Npcs", &NPCRegistry::Npcs);
}

void NPCRegistry::RegisterNPC(AI& npc) {
    if (std::none_of(Npcs.begin(), Npcs.end(), [&](const auto& r) { return r == &npc; }))
        Npcs.push_back(&npc);
}

void NPCRegistry::UnregisterNPC(AI& NpcAI) {
    // References that have become null are dropped along the way.
    std::erase_if(Npcs, [&](const auto& r) { return !r || r == &NpcAI; });
}

AI* NPCRegistry::nearestHostile(const AI& of, float range) const {
    AI* best = nullptr;
    // Starting at range lets one comparison serve as both limit and running minimum. At equal
    // distances the later entry wins, and null means none was in range.
    float bestDistance = range;
    for (const auto& r : Npcs) {
        AI* other = r.get();
        if (!other || other == &of || other->factionNum == of.factionNum)
            continue;
        float d = engine::distance(of.transform().position(), other->transform().position());
        if (d <= bestDistance) {
            bestDistance = d;
            best = other;
        }
    }
    return best;
}
