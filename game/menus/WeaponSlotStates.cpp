/*
 * Repaints every slot from the handler's index and the progress record on each update, so a
 * purchase or a change of view shows without anyone notifying this class. The slots list sets how
 * many are visited; the lock and chosen lists may be shorter or have gaps.
 */
#include "game/menus/WeaponSlotStates.h"

#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/menus/MenuStyle.h"
#include "game/menus/WeaponSelectionHandler.h"

void WeaponSlotStates::reflect(engine::TypeBuilder<WeaponSlotStates>& t) {
    t.extends<engine::Component>()
        .field("handler", &WeaponSlotStates::handler)
        .field("slots", &WeaponSlotStates::slots)
        .field("locks", &WeaponSlotStates::locks)
        .field("chosen", &WeaponSlotStates::chosen);
}

void WeaponSlotStates::Update() {
    if (!handler || !GameManager::Instance || !GameManager::Instance->Gdata)
        return;
    const GameData& data = *GameManager::Instance->Gdata;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        int weapon = static_cast<int>(i);
        // A weapon beyond the end of the record's list counts as not owned, so it shows its lock.
        bool owned = i < data.CheckUnlockWeapon.size() && data.CheckUnlockWeapon[i];
        if (i < locks.size() && locks[i])
            locks[i]->SetActive(!owned);
        if (i < chosen.size() && chosen[i])
            chosen[i]->SetActive(owned && data.WeaponSelected == weapon);
        // Being in view wins over ownership: a locked weapon in view gets the accent colour, not
        // the muted one.
        if (engine::Image* face = slots[i] ? slots[i]->GetComponent<engine::Image>() : nullptr)
            face->color = handler->index == weapon ? menu_style::kAccent
                          : owned                  ? menu_style::kCardRaised
                                                   : menu_style::kMuted;
    }
}
