/*
 * Scales damage linearly from full at the centre to none at the radius, and applies it first to
 * the characters and then to the player. Both are picked out of all the world's components by
 * their dynamic type.
 */
#include "game/props/Explosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/CharacterHit.h"
#include "game/core/KitPlayer.h"

namespace Explosion {

namespace {
float falloff(engine::Vec3 centre, engine::Vec3 at, float radius) {
    float d = engine::distance(centre, at);
    // With a radius of 5, a target 2 units away gets 1 - 2 / 5 = 0.6 of the damage: 72 of 120.
    return d >= radius ? 0.0f : 1 - d / radius;
}
} // namespace

void blast(engine::World& world, engine::Vec3 centre, float radius, float damage) {
    for (engine::Component* c : world.FindObjectsOfType<engine::Component>()) {
        auto* character = dynamic_cast<CharacterHit*>(c);
        if (!character)
            continue;
        engine::Vec3 at = c->transform().position();
        if (float k = falloff(centre, at, radius); k > 0)
            character->ApplyDamage(damage * k, (at - centre).normalized(), centre, nullptr, false,
                                   true, nullptr, 0);
    }
    for (engine::Component* c : world.FindObjectsOfType<engine::Component>())
        if (auto* player = dynamic_cast<KitPlayer*>(c))
            if (float k = falloff(centre, c->transform().position(), radius); k > 0)
                player->ApplyDamage(damage * k);
}

void detonate(engine::Component& source, float radius, float damage) {
    engine::World& world = source.gameObject().world();
    blast(world, source.transform().position(), radius, damage);
    // Comes last because the blast is centred on the position of source.
    world.Destroy(source.gameObject());
}

} // namespace Explosion
