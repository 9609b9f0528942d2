// Kept though no scene places it: shots that strike a body-part collider relay through it, so a
// figure built of parts needs nothing more.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

class AI;

/// A body-part collider that relays its hits, scaled, to its character.
class LocationDamage : public engine::Component {
public:
    static constexpr const char* kTypeName = "LocationDamage";
    static void reflect(engine::TypeBuilder<LocationDamage>& t);

    float damageMultiplier = 1;
    /// The character's component that takes the hits (a CharacterHit).
    engine::Ref<engine::Component> DamageComponent;
    engine::Ref<AI> AIComponent;

    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                     engine::GameObject* attacker, bool isPlayer, bool isExplosion);
    void Start() override;
};
