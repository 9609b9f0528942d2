/*
 * Subtracts damage from the hit points and has the world destroy the object once they reach 0 or
 * less.
 */
#include "game/kit/BreakableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void BreakableObject::reflect(engine::TypeBuilder<BreakableObject>& t) {
    t.extends<engine::Component>()
        .field("hitPoints", &BreakableObject::hitPoints)
        .field("broken", &BreakableObject::broken)
        .op("ApplyDamage", &BreakableObject::ApplyDamage);
}

void BreakableObject::ApplyDamage(float damage) {
    // Hits after the breaking one are ignored, so Destroy is requested once.
    if (broken)
        return;
    hitPoints -= damage;
    if (hitPoints > 0)
        return;
    broken = true;
    gameObject().world().Destroy(gameObject());
}
