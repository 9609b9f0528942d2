#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

class AI;

/// The set of live non-player characters that others may target ("NPC Manager" in a scene).
class NPCRegistry : public engine::Component {
public:
    static constexpr const char* kTypeName = "NPCRegistry";
    static void reflect(engine::TypeBuilder<NPCRegistry>& t);

    std::vector<engine::Ref<AI>> Npcs;

    /// Adds the character once.
    void RegisterNPC(AI& npc);
    /// Removes a dead or departed character; unknown ones are ignored.
    void UnregisterNPC(AI& NpcAI);
    /// Live characters of another faction than `of`, the nearest first within `range`.
    AI* nearestHostile(const AI& of, float range) const;
};
