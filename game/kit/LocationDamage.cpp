/*
 * Scales a hit on one body part and passes it up to the character that owns the part. Start finds
 * the owner among the parents unless a reference was already set, and ApplyDamage relies on that.
 */
#include "game/kit/LocationDamage.h"

#include "engine/core/GameObject.h"
#include "game/combat/CharacterDamage.h"
#include "game/kit/AI.h"

void LocationDamage::reflect(engine::TypeBuilder<LocationDamage>& t) {
    t.extends<engine::Component>().field("damageMultiplier", &LocationDamage::damageMultiplier);
}

void LocationDamage::Start() {
    if (!DamageComponent)
        DamageComponent = gameObject().GetComponentInParent<CharacterDamage>();
    if (!AIComponent)
        AIComponent = gameObject().GetComponentInParent<AI>();
}

void LocationDamage::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                 engine::GameObject* attacker, bool isPlayer, bool isExplosion) {
    // DamageComponent must be set by now; a 20 point hit with multiplier 2 arrives as 40.
    DamageComponent->ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker,
                                 isPlayer, isExplosion, nullptr, 0);
}
