#include "game/kit/MineExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/kit/Explosion.h"

void MineExplosion::reflect(engine::TypeBuilder<MineExplosion>& t) {
    t.extends<engine::Component>()
        .field("hitPoints", &MineExplosion::hitPoints)
        .field("broken", &MineExplosion::broken)
        .op("ApplyDamage", &MineExplosion::ApplyDamage);
}

void MineExplosion::ApplyDamage(float damage) {
    if (broken)
        return;
    hitPoints -= damage;
    if (hitPoints > 0)
        return;
    broken = true;
    Explosion::blast(gameObject().world(), transform().position(), radius, blastDamage);
    gameObject().world().Destroy(gameObject());
}
