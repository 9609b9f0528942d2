/*
 * Polls the hitPoints of the CharacterDamage on the same object and, at zero or below, spawns the
 * pickup there, loaded for the player's current weapon slot.
 */
#include "game/zombie/AmmoDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/player/AmmoPickup.h"
#include "game/player/PlayerWeapons.h"
#include "game/zombie/CharacterDamage.h"

void AmmoDrop::reflect(engine::TypeBuilder<AmmoDrop>& t) {
    t.extends<engine::Component>()
        .field("magazines", &AmmoDrop::magazines)
        .field("dropped", &AmmoDrop::dropped);
}

void AmmoDrop::Start() {
    body_ = gameObject().GetComponent<CharacterDamage>();
}

void AmmoDrop::Update() {
    const CharacterDamage* body = body_.get();
    if (dropped || !body || body->hitPoints > 0)
        return;
    // Set before drop runs, so a missing pickup or PlayerWeapons ends the matter instead of being
    // retried every frame.
    dropped = true;
    drop();
}

void AmmoDrop::drop() {
    const PlayerWeapons* loadout = gameObject().world().FindObjectOfType<PlayerWeapons>();
    if (!pickup || !loadout)
        return;
    engine::GameObject& rounds =
        engine::Instantiate(*pickup, transform().position(), engine::Quat{});
    if (auto* ammo = rounds.GetComponent<AmmoPickup>()) {
        ammo->weaponSlot = loadout->currentWeapon;
        ammo->magazines = magazines;
    }
}
