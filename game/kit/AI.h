/*
 * Holds a character's targeting, faction and provocation state in public fields; its own Update
 * writes only playerIsBehind, and only while playerObj is set.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine
class FPSWalker;
class PlayerWeapons;

/// A non-player character's mind: whom it targets, whether it was provoked, its faction.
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
    // Keeps its last value while playerObj is empty. A player exactly to the side gives a dot
    // product of 0 and does not count as behind.
    bool playerIsBehind = false;
    float attackedTime = -1;
    engine::Ref<engine::AudioSource> vocalFx;
    bool spawned = false;
    engine::Ref<FPSWalker> FPSWalkerComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;

    void Update() override;
};
