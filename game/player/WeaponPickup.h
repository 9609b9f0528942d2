#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

/// A weapon lying in the level: the player walking into its trigger takes it (the weapon slot
/// becomes owned and gains the rounds), and a dropped one may be set to vanish after a while.
class WeaponPickup : public engine::Component {
public:
    static constexpr const char* kTypeName = "WeaponPickup";
    static void reflect(engine::TypeBuilder<WeaponPickup>& t);

    int weaponNumber = 0;
    int ammoAmount = 30;
    bool pickedUp = false;

    /// Removes the pickup `waitTime` seconds from now.
    engine::Routine DestroyWeapon(float waitTime);
    void OnTriggerEnter(engine::Collider& other) override;
};
