/*
 * Grants the player who enters the trigger a weapon slot and its rounds, then removes the pickup.
 * pickedUp is set only once a slot has been found, so a touch that grants nothing leaves the
 * pickup usable.
 */
#include "game/player/WeaponPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/KitPlayer.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"

void WeaponPickup::reflect(engine::TypeBuilder<WeaponPickup>& t) {
    t.extends<engine::Component>()
        .field("weaponNumber", &WeaponPickup::weaponNumber)
        .field("ammoAmount", &WeaponPickup::ammoAmount)
        .field("pickedUp", &WeaponPickup::pickedUp);
}

engine::Routine WeaponPickup::DestroyWeapon(float waitTime) {
    co_await engine::WaitForSeconds{waitTime};
    gameObject().world().Destroy(gameObject());
}

void WeaponPickup::OnTriggerEnter(engine::Collider& other) {
    if (pickedUp || !other.gameObject().GetComponent<KitPlayer>())
        return;
    auto* loadout = other.gameObject().GetComponentInChildren<PlayerWeapons>();
    WeaponBehavior* weapon = loadout ? loadout->weaponAt(weaponNumber) : nullptr;
    if (!weapon)
        return;
    weapon->haveWeapon = true;
    weapon->ammo += ammoAmount;
    // Keeps another trigger call from adding the rounds twice if it arrives before the object is
    // gone.
    pickedUp = true;
    gameObject().world().Destroy(gameObject());
}
