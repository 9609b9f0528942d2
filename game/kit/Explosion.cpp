/*
 * Deals damage around a point to the characters and players in the world, scaled by their distance
 * from it. detonate wraps this for an object that is used up by its own blast.
 */
#include "game/kit/Explosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/CharacterDamage.h"
#include "game/combat/FPSPlayer.h"

namespace Explosion {

namespace {
float falloff(engine::Vec3 centre, engine::Vec3 at, float radius) {
    float d = engine::distance(centre, at);
    // At distance 2 of radius 5 the share is 0.6, so 120 damage becomes 72. A radius of 0 returns
    // before the division.
    return d >= radius ? 0.0f : 1 - d / radius;
}
} // namespace

void blast(engine::World& world, engine::Vec3 centre, float radius, float damage) {
    for (CharacterDamage* c : world.FindObjectsOfType<CharacterDamage>()) {
        engine::Vec3 at = c->transform().position();
        if (float k = falloff(centre, at, radius); k > 0)
            c->ApplyDamage(damage * k, (at - centre).normalized(), centre, nullptr, false, true,
                           nullptr, 0);
    }
    for (FPSPlayer* p : world.FindObjectsOfType<FPSPlayer>())
        if (float k = falloff(centre, p->transform().position(), radius); k > 0)
            p->ApplyDamage(damage * k);
}

void detonate(engine::Component& source, float radius, float damage) {
    engine::World& world = source.gameObject().world();
    // The blast comes first, as it needs the position of the object that is destroyed next.
    blast(world, source.transform().position(), radius, damage);
    world.Destroy(source.gameObject());
}

} // namespace Explosion
