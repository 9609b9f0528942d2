/*
 * Passes a player's shot on to the character that owns the head, with the damage multiplied, and
 * reports a head hit. Hit points and death stay with that character; this component keeps none of
 * its own.
 */
#include "game/zombie/HeadZone.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/player/HitMarker.h"
#include "game/zombie/CharacterDamage.h"

void HeadZone::reflect(engine::TypeBuilder<HeadZone>& t) {
    t.extends<engine::Component>()
        .field("damageFactor", &HeadZone::damageFactor)
        .field("body", &HeadZone::body);
}

void HeadZone::Start() {
    if (!body)
        body = gameObject().GetComponentInParent<CharacterDamage>();
    if (!body)
        engine::Log::error("HeadZone on ", gameObject().name,
                           ": no character above it; head shots do nothing");
}

void HeadZone::ApplyplayerDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                 engine::GameObject* attacker, bool isPlayer, bool isExplosion,
                                 engine::Rigidbody* hitBody, float bodyForce) {
    if (!body)
        return;
    // Read before the damage goes in, so the shot that kills still counts as a head hit while
    // later shots into the dead do not.
    bool alive = body->hitPoints > 0;
    body->ApplyplayerDamage(damage * damageFactor, attackDir, attackerPos, attacker, isPlayer,
                            isExplosion, hitBody, bodyForce);
    if (alive)
        HitMarker::report(HitMarker::Kind::Head);
}
