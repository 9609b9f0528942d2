/*
 * Supplies the default for player damage: all arguments go unchanged to the character's own
 * ApplyDamage, so implementing that one method is enough.
 */
#include "game/core/CharacterHit.h"

void CharacterHit::ApplyplayerDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                     engine::GameObject* attacker, bool isPlayer, bool isExplosion,
                                     engine::Rigidbody* hitBody, float bodyForce) {
    ApplyDamage(damage, attackDir, attackerPos, attacker, isPlayer, isExplosion, hitBody,
                bodyForce);
}
