// Kept though no scene places it: an armed NPC's gunfire; a dying character silences it, so a level
// may add gunmen as data.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class MeshRenderer;
} // namespace engine
class AI;

/// A non-player character's gunfire: while its AI has a target in range and in sight, it fires
/// every `fireRate` seconds; a shot lands with the chance `accuracy` and hurts the target
/// through the player's or the character's damage intake.
class NPCAttack : public engine::Component {
public:
    static constexpr const char* kTypeName = "NPCAttack";
    static void reflect(engine::TypeBuilder<NPCAttack>& t);

    /// World layers that block the line of fire.
    static constexpr int kSightMask = (1 << 0) | (1 << 1);

    engine::Ref<AI> AIComponent;
    engine::Ref<engine::MeshRenderer> muzzleFlash;
    engine::Ref<engine::AudioSource> fireFx;
    engine::ClipPtr fireSnd;
    float range = 25;
    float fireRate = 1.2f;
    float damage = 8;
    float accuracy = 0.7f;
    float lastShotTime = -100;
    int shotsFired = 0;
    int shotsLanded = 0;

    void Start() override;
    void Update() override;

private:
    bool inSight(engine::GameObject& target) const;
    void fire(engine::GameObject& target);
};
