#include "game/kit/ExplosiveObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/kit/Explosion.h"

void ExplosiveObject::reflect(engine::TypeBuilder<ExplosiveObject>& t) {
    t.extends<engine::Component>()
        .field("hitPoints", &ExplosiveObject::hitPoints)
        .field("broken", &ExplosiveObject::broken)
        .op("ApplyDamage", &ExplosiveObject::ApplyDamage);
}

void ExplosiveObject::ApplyDamage(float damage) {
    if (broken)
        return;
    hitPoints -= damage;
    if (hitPoints > 0)
        return;
    broken = true;
    Explosion::blast(gameObject().world(), transform().position(), radius, blastDamage);
    gameObject().world().Destroy(gameObject());
}
