/*
 * Turns the loss of the last hit points into a blast that also removes the object.
 */
#include "game/props/ExplosiveObject.h"

#include "game/props/Explosion.h"

void ExplosiveObject::reflect(engine::TypeBuilder<ExplosiveObject>& t) {
    t.extends<DamageableObject>();
}

void ExplosiveObject::Break() {
    Explosion::detonate(*this, radius, blastDamage);
}
