/*
 * Looks up the owning character among the parents at start, then forwards each hit to it with the
 * damage multiplied.
 */
#include "game/unplaced/LocationDamage.h"

#include "engine/core/GameObject.h"
#include "game/core/CharacterHit.h"
#include "game/npc/AI.h"

void LocationDamage::reflect(engine::TypeBuilder<LocationDamage>& t) {
    t.extends<engine::Component>().field("damageMultiplier", &LocationDamage::damageMultiplier);
}

void LocationDamage::Start() {
    // The search is by CharacterHit but the field holds a Component, hence the cast; ApplyDamage
    // goes back through CharacterHit::of.
    if (!DamageComponent)
        DamageComponent =
            dynamic_cast<engine::Component*>(gameObject().GetComponentInParent<CharacterHit>());
    if (!AIComponent)
        AIComponent = gameObject().GetComponentInParent<AI>();
}

void LocationDamage::ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                 engine::GameObject* attacker, bool isPlayer, bool isExplosion) {
    // Only the damage is scaled: 10 with a multiplier of 2.5 arrives as 25.
    CharacterHit::of(DamageComponent)
        .ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, isPlayer,
                     isExplosion, nullptr, 0);
}
