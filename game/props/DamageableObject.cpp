/*
 * Subtracts damage from the hit points and calls Break when none are left.
 */
#include "game/props/DamageableObject.h"

void DamageableObject::reflect(engine::TypeBuilder<DamageableObject>& t) {
    t.extends<engine::Component>()
        .field("hitPoints", &DamageableObject::hitPoints)
        .field("broken", &DamageableObject::broken)
        .op("ApplyDamage", &DamageableObject::ApplyDamage);
}

void DamageableObject::ApplyDamage(float damage) {
    if (broken)
        return;
    hitPoints -= damage;
    if (hitPoints > 0)
        return;
    // Set before Break, so damage arriving during Break is ignored.
    broken = true;
    Break();
}
