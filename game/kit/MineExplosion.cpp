/*
 * Breaking the mine passes its own radius and blast damage to Explosion::detonate.
 */
#include "game/kit/MineExplosion.h"

#include "game/kit/Explosion.h"

void MineExplosion::reflect(engine::TypeBuilder<MineExplosion>& t) {
    t.extends<DamageableObject>();
}

void MineExplosion::Break() {
    Explosion::detonate(*this, radius, blastDamage);
}
