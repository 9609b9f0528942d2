#pragma once

#include "engine/core/Component.h"

/// Rounds lying in the level: the player walking within `pickupRadius` takes them. A zombie's
/// drop holds magazines for the weapon that was in hand when it fell; a cache (`weaponSlot`
/// -1) fills the weapon in hand when it is taken.
class AmmoPickup : public engine::Component {
public:
    static constexpr const char* kTypeName = "AmmoPickup";
    static void reflect(engine::TypeBuilder<AmmoPickup>& t);

    int weaponSlot = -1;
    int magazines = 1;
    float pickupRadius = 2.5f;
    bool pickedUp = false;

    void Update() override;

private:
    /// Adds the rounds to the player's weapon; false when there is no weapon to take them.
    bool giveTo(engine::GameObject& player);
};
