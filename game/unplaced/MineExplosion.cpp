/*
 * Breaking this damageable object detonates an explosion with its radius and blastDamage.
 */
#include "game/unplaced/MineExplosion.h"

#include "game/props/Explosion.h"

void MineExplosion::reflect(engine::TypeBuilder<MineExplosion>& t) {
    t.extends<DamageableObject>();
}

void MineExplosion::Break() {
    Explosion::detonate(*this, radius, blastDamage);
}
