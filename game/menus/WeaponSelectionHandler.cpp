/*
 * Runs the weapon carousel, the purchases and the ways out of the screen. Coins and ownership live
 * in the shared GameData record, while index alone says which weapon is in view. Both toggles hide
 * the old item, move index, let WeaponSwitch match the buttons and lock to it, then show the new
 * item. Awake has to fill the carousel before any toggle can run.
 */
#include "game/menus/WeaponSelectionHandler.h"

#include "engine/core/Errors.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentDataManager.h"
#include "game/menus/CarouselItems.h"
#include "game/menus/MenuSound.h"
#include "game/monetization/AdPlacements.h"
#include "game/support/Required.h"

#include <algorithm>

void WeaponSelectionHandler::reflect(engine::TypeBuilder<WeaponSelectionHandler>& t) {
    t.extends<engine::Component>()
        .field("LockObjs", &WeaponSelectionHandler::LockObjs)
        .field("LevelObjs", &WeaponSelectionHandler::LevelObjs)
        .field("select", &WeaponSelectionHandler::select)
        .field("unlock", &WeaponSelectionHandler::unlock)
        .field("weaponsList", &WeaponSelectionHandler::weaponsList)
        .field("index", &WeaponSelectionHandler::index)
        .field("coins", &WeaponSelectionHandler::coins)
        .field("guns", &WeaponSelectionHandler::guns)
        .field("noCoins", &WeaponSelectionHandler::noCoins)
        .field("CoinText", &WeaponSelectionHandler::CoinText)
        .field("LvlUnlocked", &WeaponSelectionHandler::LvlUnlocked)
        .op("ToggleRight", &WeaponSelectionHandler::ToggleRight)
        .op("ToggleLeft", &WeaponSelectionHandler::ToggleLeft)
        .op("WeaponSwitch", &WeaponSelectionHandler::WeaponSwitch)
        .op("ChecklockWeapon", &WeaponSelectionHandler::ChecklockWeapon)
        .op("Unlock", &WeaponSelectionHandler::Unlock)
        .op("Ok", &WeaponSelectionHandler::Ok)
        .op("Confirm", &WeaponSelectionHandler::Confirm)
        .op("NextButtonClick", &WeaponSelectionHandler::NextButtonClick)
        .op("LevelButtonPressed", &WeaponSelectionHandler::LevelButtonPressed)
        .op("BackButtonClick", &WeaponSelectionHandler::BackButtonClick)
        .op("UnlockLevels", &WeaponSelectionHandler::UnlockLevels);
}

// Looked up on every call instead of being kept, so GameManager::Instance must exist before this
// screen wakes.
GameData& WeaponSelectionHandler::data() {
    return required(GameManager::Instance->Gdata);
}

bool WeaponSelectionHandler::unlocked(int weapon) const {
    return engine::at(data().CheckUnlockWeapon, weapon);
}

void WeaponSelectionHandler::showCoins() {
    CoinText->text = std::to_string(data().Coins);
}

void WeaponSelectionHandler::Awake() {
    // The screen is set before its first frame, so a press on that frame finds SELECT on top.
    showCoins();
    weaponsList = carouselItems(transform());
    // Capped before UnlockLevels reads it: a stored 7 becomes 5, while a stored 2 stays 2.
    LvlUnlocked = std::min(data().WeaponSelected, kMaxLvlUnlocked);
    UnlockLevels();
    // This only takes locks away, so a weapon not yet owned keeps whatever lock state the scene
    // gave it.
    for (int j = 0; j < kCheckedWeapons; ++j)
        ChecklockWeapon(j);
    // Hides the item at the index set in the scene and brings weapon 0 into view.
    ToggleLeft(0);
    // WeaponSwitch leaves the buttons alone when weapon 0 is not marked as unlocked, so they are
    // set outright here.
    select->gameObject().SetActive(true);
    unlock->gameObject().SetActive(false);
}

void WeaponSelectionHandler::Start() {
    MenuSound::playMusic(&AudioClipsSource::LevelSelectionClip);
    AdPlacements::Instance->WeaponSelectionStart();
}

void WeaponSelectionHandler::ToggleRight() {
    engine::at(weaponsList, index)->SetActive(false);
    // Wraps at the end: with five weapons, index 4 goes to 0.
    index = index + 1 == static_cast<int>(weaponsList.size()) ? 0 : index + 1;
    WeaponSwitch();
    engine::at(weaponsList, index)->SetActive(true);
}

// Jumps straight to the given weapon instead of stepping by one. The value is neither wrapped nor
// clamped, so it must be a valid position in weaponsList.
void WeaponSelectionHandler::ToggleLeft(int value) {
    // The old item has to be hidden before index moves, or it would stay visible beside the new
    // one.
    engine::at(weaponsList, index)->SetActive(false);
    index = value;
    WeaponSwitch();
    engine::at(weaponsList, index)->SetActive(true);
}

void WeaponSelectionHandler::showControls(bool weaponUnlocked) {
    select->gameObject().SetActive(weaponUnlocked);
    unlock->gameObject().SetActive(!weaponUnlocked);
}

void WeaponSelectionHandler::WeaponSwitch() {
    // Weapon 0 has no lock updated here. For weapons 1 to 4 the buttons and the lock follow the
    // record, so exactly one of SELECT and UNLOCK shows.
    if (index == 0) {
        if (unlocked(0))
            showControls(true);
    } else if (index >= 1 && index <= 4) {
        bool open = unlocked(index);
        showControls(open);
        engine::at(LockObjs, index)->SetActive(!open);
    }
}

void WeaponSelectionHandler::ChecklockWeapon(int value) {
    if (unlocked(value))
        engine::at(LockObjs, value)->SetActive(false);
}

void WeaponSelectionHandler::Unlock() {
    GameData& record = data();
    const int price = engine::at(coins, index);
    // Having exactly the price is enough: 500 coins buy a weapon that costs 500 and leave 0.
    if (record.Coins < price) {
        noCoins->SetActive(true);
    } else {
        if (index >= 1 && index <= 4) {
            engine::at(record.CheckUnlockWeapon, index) = true;
            // Widened before the sign changes, so the negation cannot overflow an int.
            record.addCoins(-(long long)price);
        }
        showControls(true);
        engine::at(LockObjs, index)->SetActive(false);
    }
    ChecklockWeapon(index);
    // Comes after the purchase, so the label shows the balance left.
    showCoins();
    PersistentDataManager::instance->SaveData();
}

void WeaponSelectionHandler::Ok() {
    noCoins->SetActive(false);
}

void WeaponSelectionHandler::Confirm() {
    data().WeaponSelected = index;
    // The choice goes to two places: the record, which Awake and the slot marks read, and a
    // PlayerPrefs key of its own.
    engine::PlayerPrefs::SetInt("WeaponSelected", index);
    GameManager::Instance->ChangeScene("Loading");
}

void WeaponSelectionHandler::NextButtonClick() {
    GameManager::Instance->ChangeScene("Loading");
}

void WeaponSelectionHandler::LevelButtonPressed(int val) {
    GameManager::Instance->SelectedWeapon = val;
    NextButtonClick();
}

void WeaponSelectionHandler::BackButtonClick() {
    GameManager::Instance->LoadingCheckOff();
    // Set before the scene change is requested, so the flag is already in place when the menu
    // loads.
    GameManager::Instance->CheckMainMenutoGunSelection = true;
    GameManager::Instance->ChangeScene("MainMenu");
}

void WeaponSelectionHandler::UnlockLevels() {
    // With LvlUnlocked at 3 this runs for 0 and 1: it hides locks 0 and 1 and makes level buttons
    // 1 and 2 pressable. At 1 or less it does nothing, and level button 0 is not touched.
    for (int i = 0; i + 1 < LvlUnlocked; ++i) {
        engine::at(LockObjs, i)->SetActive(false);
        required<engine::Button>(*engine::at(LevelObjs, i + 1)).interactable = true;
    }
}
