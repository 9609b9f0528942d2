/*
 * Blasts the surroundings and removes the object when its hit points run out.
 */
#include "game/kit/ExplosiveObject.h"

#include "game/kit/Explosion.h"

void ExplosiveObject::reflect(engine::TypeBuilder<ExplosiveObject>& t) {
    t.extends<DamageableObject>();
}

void ExplosiveObject::Break() {
    Explosion::detonate(*this, radius, blastDamage);
}
