#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/CharacterHit.h"

class CharacterDamage;

/// A zombie's head as a target of its own, on a collider that only shots find: a shot of the
/// player's weapon that strikes it costs the character `damageFactor` times its damage, and
/// shows and sounds as a head shot. Blasts and other harm reach the character by its body.
class HeadZone : public engine::Component, public CharacterHit {
public:
    static constexpr const char* kTypeName = "HeadZone";
    static void reflect(engine::TypeBuilder<HeadZone>& t);

    static constexpr float kHeadShotFactor = 2.5f;

    float damageFactor = kHeadShotFactor;
    /// The character the head belongs to; found above the head when not set.
    engine::Ref<CharacterDamage> body;

    void ApplyplayerDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                           engine::GameObject* attacker, bool isPlayer, bool isExplosion,
                           engine::Rigidbody* hitBody, float bodyForce) override;
    /// Blasts find the body as well as the head; the body alone takes them.
    void ApplyDamage(float, engine::Vec3, engine::Vec3, engine::GameObject*, bool, bool,
                     engine::Rigidbody*, float) override {}

    void Start() override;
};
