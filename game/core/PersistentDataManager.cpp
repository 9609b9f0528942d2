/*
 * Moves the progress record between memory and the preference store. Loading parses into a
 * temporary record, repairs it and only then copies it over the live one, so unreadable text
 * cannot leave live progress half changed. Saving writes the live record as it stands. The
 * gameData pointer must be set before Start, or both directions raise a missing-reference error.
 */
#include "game/core/PersistentDataManager.h"

#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/KeepFirstInstance.h"
#include "game/core/Required.h"

#include <algorithm>

engine::Ref<PersistentDataManager> PersistentDataManager::instance;

void PersistentDataManager::reflect(engine::TypeBuilder<PersistentDataManager>& t) {
    t.extends<engine::Component>()
        .field("gameData", &PersistentDataManager::gameData)
        .op("SaveData", &PersistentDataManager::SaveData)
        .op("LoadData", &PersistentDataManager::LoadData);
}

void PersistentDataManager::Awake() {
    keepFirstInstance(*this, instance);
}

void PersistentDataManager::Start() {
    LoadData();
}

void PersistentDataManager::OnApplicationQuit() {
    SaveData();
}

GameData& PersistentDataManager::record() const {
    return required(gameData);
}

void PersistentDataManager::SaveData() {
    engine::PlayerPrefs::SetString(kStoreKey, engine::toJson(record()));
    // The log reads the text back from the store, so it shows what was really kept.
    engine::Log::info("GameData saved to the store: ", engine::PlayerPrefs::GetString(kStoreKey));
}

void PersistentDataManager::LoadData() {
    GameData& live = record();
    std::string text = engine::PlayerPrefs::GetString(kStoreKey);
    GameData stored;
    // Cleared so that a record without the member can be told from one with it.
    stored.CheckUnlockWeapon.clear();
    // Parsing goes into the temporary; both early returns below leave the live record untouched.
    engine::JsonReadResult result = engine::fromJson(text, stored);
    if (result.status == engine::JsonReadResult::Status::NoRecord) {
        engine::Log::info("Game is played first time. No GameData found.");
        return;
    }
    if (!result.ok()) {
        engine::Log::error(
            "GameData in the store could not be read (", result.error,
            "); the progress in memory is kept and the next save replaces it: ", text);
        return;
    }
    engine::Log::info("GameData loaded from the store: ", text);
    // Weapons are repaired before ranges, because repairRanges indexes the flag list by the
    // selected weapon and relies on its full length.
    repairUnlockedWeapons(stored, live);
    repairRanges(stored);
    // Values are copied into the existing object instead of replacing the pointer, so other
    // holders of the same record see them. Members not listed here keep their value in memory.
    live.LevelCompleted = stored.LevelCompleted;
    live.WeaponSelected = stored.WeaponSelected;
    live.CheckUnlockWeapon = stored.CheckUnlockWeapon;
    live.Coins = stored.Coins;
}

// The weapon screen indexes one flag per weapon, and the starting weapon is never bought.
void PersistentDataManager::repairUnlockedWeapons(GameData& stored, const GameData& live) {
    auto& flags = stored.CheckUnlockWeapon;
    // A missing member and an empty list look alike here, and both take the flags in memory.
    if (flags.empty()) {
        engine::Log::warning("GameData in the store has no unlocked weapons; the ones in memory "
                             "are kept");
        flags = live.CheckUnlockWeapon;
    }
    if (flags.size() != GameData::kWeaponCount) {
        engine::Log::warning("GameData in the store has ", flags.size(),
                             " unlocked-weapon entries instead of ", GameData::kWeaponCount,
                             "; missing ones count as locked, extra ones are dropped");
        // A stored list holding only a true flag keeps it and gains locked entries up to the
        // weapon count. This also guarantees that the first flag exists for the check below.
        flags.resize(GameData::kWeaponCount, engine::Flag(false));
    }
    if (!flags[0]) {
        engine::Log::warning("GameData in the store has the starting weapon locked; it is "
                             "unlocked again");
        flags[0] = true;
    }
}

void PersistentDataManager::repairRanges(GameData& stored) {
    // The upper bound is included: a value equal to kLevelCount is kept, while -3 becomes 0.
    if (stored.LevelCompleted < 0 || stored.LevelCompleted > GameData::kLevelCount) {
        int fixed = std::clamp(stored.LevelCompleted, 0, GameData::kLevelCount);
        engine::Log::warning("GameData in the store has LevelCompleted ", stored.LevelCompleted,
                             ", outside 0 to ", GameData::kLevelCount, "; ", fixed, " is used");
        stored.LevelCompleted = fixed;
    }
    // The order of the tests matters: a stored -1 is caught by the first one, before the cast
    // would turn it into a huge index. Falling back to 0 is valid because that weapon has just
    // been unlocked.
    if (stored.WeaponSelected < 0 || stored.WeaponSelected >= GameData::kWeaponCount ||
        !stored.CheckUnlockWeapon[static_cast<std::size_t>(stored.WeaponSelected)]) {
        engine::Log::warning("GameData in the store has WeaponSelected ", stored.WeaponSelected,
                             ", which is not an unlocked weapon; the starting weapon is used");
        stored.WeaponSelected = 0;
    }
    if (stored.Coins < 0) {
        engine::Log::warning("GameData in the store has ", stored.Coins,
                             " coins; the balance is set to 0");
        stored.Coins = 0;
    }
}
