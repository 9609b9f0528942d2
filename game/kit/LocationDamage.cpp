/*
 * Scales a hit on one body part by damageMultiplier and passes it to the character's CharacterHit,
 * so a multiplier of 2 turns 10 damage into 20.
 */
#include "game/kit/LocationDamage.h"

#include "engine/core/GameObject.h"
#include "game/kit/AI.h"
#include "game/kit/CharacterHit.h"

void LocationDamage::reflect(engine::TypeBuilder<LocationDamage>& t) {
    t.extends<engine::Component>().field("damageMultiplier", &LocationDamage::damageMultiplier);
}

void LocationDamage::Start() {
    // A reference that is already set stays. The dynamic_cast crosses from CharacterHit to the
    // engine::Component that is stored.
    if (!DamageComponent)
        DamageComponent =
            dynamic_cast<engine::Component*>(gameObject().GetComponentInParent<CharacterHit>());
    if (!AIComponent)
        AIComponent = gameObject().GetComponentInParent<AI>();
}

void LocationDamage::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                 engine::GameObject* attacker, bool isPlayer, bool isExplosion) {
    CharacterHit::of(DamageComponent)
        .ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, isPlayer,
                     isExplosion, nullptr, 0);
}
