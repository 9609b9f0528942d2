/*
 * Checks each frame whether the player is close enough, adds rounds to one of the player's weapons
 * and then removes the pickup from the world.
 */
#include "game/player/AmmoPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/player/AmmoNotice.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"

void AmmoPickup::reflect(engine::TypeBuilder<AmmoPickup>& t) {
    t.extends<engine::Component>()
        .field("weaponSlot", &AmmoPickup::weaponSlot)
        .field("magazines", &AmmoPickup::magazines)
        .field("pickupRadius", &AmmoPickup::pickupRadius)
        .field("pickedUp", &AmmoPickup::pickedUp);
}

void AmmoPickup::Update() {
    engine::GameObject* player = gameObject().world().FindWithTag("Player");
    if (pickedUp || !player)
        return;
    engine::Vec3 apart = player->transform().position() - transform().position();
    // Height is ignored, so only the horizontal distance counts.
    apart.y = 0;
    // giveTo runs only within the radius; if it finds no weapon, the pickup stays and tries again
    // next frame.
    if (apart.length() > pickupRadius || !giveTo(*player))
        return;
    // Marked before Destroy, so another Update cannot give the rounds twice.
    pickedUp = true;
    gameObject().world().Destroy(gameObject());
}

bool AmmoPickup::giveTo(engine::GameObject& player) {
    auto* loadout = player.GetComponentInChildren<PlayerWeapons>();
    if (!loadout)
        return false;
    WeaponBehavior* weapon = weaponSlot < 0 ? loadout->current() : loadout->weaponAt(weaponSlot);
    if (!weapon)
        return false;
    // Two magazines for a weapon with 30 per clip add 60 rounds.
    int rounds = magazines * weapon->bulletsPerClip;
    weapon->ammo += rounds;
    engine::Log::info("Ammunition picked up: ", rounds, " rounds for ", weapon->weaponId);
    AmmoNotice::report(rounds);
    return true;
}
