/*
 * Shows one carousel item at a time and saves the chosen one. Start collects the items, the
 * toggles pass a wrapped index to show, and Confirm stores that index before loading the level
 * selection.
 */
#include "game/menus/WeaponSelection.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/menus/CarouselItems.h"

void WeaponSelection::reflect(engine::TypeBuilder<WeaponSelection>& t) {
    t.extends<engine::Component>()
        .field("weaponsList", &WeaponSelection::weaponsList)
        .field("index", &WeaponSelection::index)
        .op("ToggleLeft", &WeaponSelection::ToggleLeft)
        .op("ToggleRight", &WeaponSelection::ToggleRight)
        .op("Confirm", &WeaponSelection::Confirm);
}

void WeaponSelection::Start() {
    weaponsList = carouselItems(transform());
}

void WeaponSelection::show(int next) {
    // The old item is hidden while index still points at it; moving index first would leave it on
    // screen.
    engine::at(weaponsList, index)->SetActive(false);
    index = next;
    engine::at(weaponsList, index)->SetActive(true);
}

void WeaponSelection::ToggleLeft() {
    const int count = static_cast<int>(weaponsList.size());
    // With 5 items, left from 0 gives 4 and left from 3 gives 2.
    show(index - 1 < 0 ? count - 1 : index - 1);
}

void WeaponSelection::ToggleRight() {
    const int count = static_cast<int>(weaponsList.size());
    show(index + 1 >= count ? 0 : index + 1);
}

void WeaponSelection::Confirm() {
    engine::PlayerPrefs::SetInt("WeaponSelected", index);
    engine::SceneManager::LoadScene("LevelSelection");
}
