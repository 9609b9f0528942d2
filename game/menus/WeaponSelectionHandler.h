/*
 * Declares the weapon screen's component. Its lists run side by side, so one index picks a
 * weapon's carousel item, its lock and its price. Coins and ownership are not fields here but are
 * reached through data().
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

struct GameData;

/// The weapon screen: shows one weapon at a time, buys locked ones with coins and confirms an
/// unlocked one for the next level.
class WeaponSelectionHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "WeaponSelectionHandler";
    static void reflect(engine::TypeBuilder<WeaponSelectionHandler>& t);

    // Awake checks weapons 0 to 4, so the record's unlock list needs at least five entries.
    static constexpr int kCheckedWeapons = 5;
    // Keeps UnlockLevels to lock 3 and level button 4 at the highest.
    static constexpr int kMaxLvlUnlocked = 5;

    std::vector<engine::Ref<engine::GameObject>> LockObjs;
    std::vector<engine::Ref<engine::GameObject>> LevelObjs;
    engine::Ref<engine::Button> select;
    engine::Ref<engine::Button> unlock;
    // Awake replaces whatever the scene put here with the carousel's own items.
    std::vector<engine::Ref<engine::GameObject>> weaponsList;
    // Must be a valid position in weaponsList whenever a toggle runs, since the toggle first hides
    // the item it points at.
    int index = 0;
    // Prices by weapon index, looked up when UNLOCK is pressed.
    std::vector<int> coins;
    std::vector<std::string> guns{"ak47", "m4", "sniper", "shotgun", "mp5"};
    engine::Ref<engine::GameObject> noCoins;
    engine::Ref<engine::Text> CoinText;
    int LvlUnlocked = 1;

    void Awake() override;
    void Start() override;

    void ToggleRight();
    void ToggleLeft(int value);
    void WeaponSwitch();
    void ChecklockWeapon(int value);
    void Unlock();
    void Ok();
    void Confirm();
    void NextButtonClick();
    void LevelButtonPressed(int val);
    void BackButtonClick();
    void UnlockLevels();

private:
    static GameData& data();
    bool unlocked(int weapon) const;
    void showControls(bool weaponUnlocked);
    void showCoins();
};
