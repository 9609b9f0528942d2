#pragma once

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

/// The player as the kit's weapons, controls and gunmen see it. The combat side's player
/// implements it, so the kit never names its class.
class KitPlayer {
public:
    virtual float health() const = 0;
    /// The level is starting over: controls let go of everything.
    virtual bool isRestarting() const = 0;
    /// Where weapon changes and other sounds of the player play; may be null.
    virtual engine::AudioSource* otherSounds() const = 0;
    /// One of the player's shots struck something that takes damage.
    virtual void UpdateHitTime() = 0;
    virtual void ApplyDamage(float damage) = 0;
    virtual void ApplyDamage(float damage, engine::GameObject* attacker, bool isMeleeAttack) = 0;

    /// The player behind a reference to its component; null when the reference is empty or gone,
    /// or refers to something that is no player.
    static KitPlayer* of(const engine::Ref<engine::Component>& component) {
        return dynamic_cast<KitPlayer*>(component.get());
    }
    /// As `of`, but a missing player is a MissingReferenceError.
    static KitPlayer& required(const engine::Ref<engine::Component>& component) {
        KitPlayer* player = of(component);
        if (!player)
            throw engine::MissingReferenceError("FPSPlayer");
        return *player;
    }

protected:
    ~KitPlayer() = default;
};
