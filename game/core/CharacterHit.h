#pragma once

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

/// What the kit's weapons, blasts, gunmen and body parts do to a character that can be hurt.
/// The characters of the combat side implement it, so the kit never names their classes.
class CharacterHit {
public:
    /// Damage from the player's own weapon; a character that answers it no differently from
    /// other damage keeps this, which passes it on to ApplyDamage.
    virtual void ApplyplayerDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                                   engine::GameObject* attacker, bool isPlayer, bool isExplosion,
                                   engine::Rigidbody* hitBody, float bodyForce);
    virtual void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                             engine::GameObject* attacker, bool isPlayer, bool isExplosion,
                             engine::Rigidbody* hitBody, float bodyForce) = 0;

    /// The character behind a reference to its component; a MissingReferenceError when the
    /// reference is empty or gone, or refers to something that is no character.
    static CharacterHit& of(const engine::Ref<engine::Component>& component) {
        auto* character = dynamic_cast<CharacterHit*>(component.get());
        if (!character)
            throw engine::MissingReferenceError("CharacterDamage");
        return *character;
    }

protected:
    ~CharacterHit() = default;
};
