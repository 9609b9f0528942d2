/*
 * Moves the progress record between memory and PlayerPrefs as JSON. Start runs LoadData, which
 * parses into a local GameData, puts it through the repair steps and then copies it over the
 * shared record; SaveData writes the whole record back. The two are linked by unrepairedText_:
 * loading fills it when the stored text had to be changed or could not be read, and the next save
 * writes it to the backup key first. Update retries for as long as PlayerPrefs reports a save
 * problem.
 */
#include "game/core/PersistentDataManager.h"

#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "game/core/PlayerName.h"
#include "game/support/KeepFirstInstance.h"
#include "game/support/Required.h"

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
    // Set even when LoadData found nothing to use: from here on the record in memory is the one
    // that saves should write.
    loaded_ = true;
}

void PersistentDataManager::Update() {
    if (engine::PlayerPrefs::SaveProblem().empty()) {
        // With no problem standing the count goes back to 0, so the next problem waits the full
        // kRetrySeconds before its first retry.
        sinceRetry_ = 0;
        return;
    }
    // Unscaled time goes on while the game is paused with a time scale of 0.
    sinceRetry_ += engine::Time::unscaledDeltaTime();
    if (sinceRetry_ < kRetrySeconds)
        return;
    // Cleared before the attempt, so a retry that fails is followed by another full wait rather
    // than by a try on every frame.
    sinceRetry_ = 0;
    if (engine::PlayerPrefs::RetrySaving())
        engine::Log::info("Progress is saved again");
}

// A pause that arrives before Start must not save, or the defaults would replace the stored
// progress.
void PersistentDataManager::OnApplicationPause(bool paused) {
    if (paused && loaded_)
        SaveData();
}

void PersistentDataManager::OnApplicationQuit() {
    if (!loaded_)
        return;
    SaveData();
    // No later Update will retry after quitting, so a problem that still stands here is logged as
    // an error, not just as SaveData's warning.
    if (std::string problem = engine::PlayerPrefs::SaveProblem(); !problem.empty())
        engine::Log::error("The progress of this run could not be saved: ", problem);
}

// The reference leads to the object behind the shared pointer, so a const method can hand out a
// writable record, and other holders of gameData see the changes.
GameData& PersistentDataManager::record() const {
    return required(gameData);
}

void PersistentDataManager::SaveData() {
    // The text of a repaired record goes aside first, so a save that lands never destroys it.
    if (unrepairedText_) {
        engine::PlayerPrefs::SetString(kBackupKey, *unrepairedText_);
        engine::Log::info("The stored GameData that needed repair is kept under ", kBackupKey);
        // Emptied once handed over, so later saves leave the backup alone until another load finds
        // something to keep.
        unrepairedText_.reset();
    }
    engine::PlayerPrefs::SetString(kStoreKey, engine::toJson(record()));
    // The store reports failure through SaveProblem rather than through SetString, so it is asked
    // after the write.
    if (std::string problem = engine::PlayerPrefs::SaveProblem(); !problem.empty()) {
        engine::Log::warning("GameData could not be saved (", problem,
                             "); it is kept in memory and saved when the store can take it");
        return;
    }
    engine::Log::info("GameData saved to the store: ", engine::PlayerPrefs::GetString(kStoreKey));
}

void PersistentDataManager::LoadData() {
    std::string text = engine::PlayerPrefs::GetString(kStoreKey);
    // Filled and repaired apart from the shared record, so an early return leaves the progress in
    // memory untouched.
    GameData stored;
    if (!readStored(text, stored))
        return;
    // readStored may already have set the text aside for a skipped or missing member or for bad
    // bytes; that counts as a repair too.
    bool repaired = unrepairedText_.has_value();
    // Each repair call stands left of the ||, since short-circuiting would skip it once an earlier
    // step had repaired something. Weapons come before ranges, because repairRanges indexes
    // CheckUnlockWeapon and needs it at full length.
    repaired = repairUnlockedWeapons(stored) || repaired;
    repaired = repairRanges(stored) || repaired;
    repaired = repairName(stored) || repaired;
    if (repaired)
        unrepairedText_ = text;
    // Assigns into the existing object instead of replacing the pointer, so those who share
    // gameData keep seeing the current record.
    record() = stored;
}

bool PersistentDataManager::readStored(const std::string& text, GameData& stored) {
    std::string readable = text;
    if (!engine::isValidUtf8(text)) {
        engine::Log::warning("GameData in the store is not valid UTF-8; its bad bytes are read as "
                             "U+FFFD");
        // Decoding and encoding again gives the JSON reader well-formed text, while `text` keeps
        // the stored bytes for the backup.
        readable = engine::encodeUtf8(engine::decodeUtf8(text));
        unrepairedText_ = text;
    }
    // With skipWrongTypes a member of the wrong type ends up in result.skipped and the rest of the
    // record is still read.
    engine::JsonReadResult result = engine::fromJson(readable, stored, {.skipWrongTypes = true});
    if (result.status == engine::JsonReadResult::Status::NoRecord) {
        engine::Log::info("Game is played first time. No GameData found.");
        return false;
    }
    if (!result.ok()) {
        engine::Log::error("GameData in the store could not be read (", result.error,
                           "); the progress in memory is kept, and the stored text is kept under ",
                           kBackupKey, " when the next save replaces it: ", text);
        unrepairedText_ = text;
        return false;
    }
    engine::Log::info("GameData loaded from the store: ", readable);
    for (const std::string& why : result.skipped) {
        engine::Log::warning("GameData in the store: ", why, "; its default is used");
        unrepairedText_ = text;
    }
    for (const std::string& name : result.missing) {
        // Members on the optional list may be absent without a warning and without causing a
        // backup.
        if (std::find(GameData::kOptionalMembers.begin(), GameData::kOptionalMembers.end(), name) !=
            GameData::kOptionalMembers.end())
            continue;
        engine::Log::warning("GameData in the store has no member ", name, "; its default is used");
        unrepairedText_ = text;
    }
    return true;
}

// The weapon screen indexes one flag per weapon, and the starting weapon is never bought.
bool PersistentDataManager::repairUnlockedWeapons(GameData& stored) {
    auto& flags = stored.CheckUnlockWeapon;
    bool repaired = false;
    if (flags.size() != GameData::kWeaponCount) {
        engine::Log::warning("GameData in the store has ", flags.size(),
                             " unlocked-weapon entries instead of ", GameData::kWeaponCount,
                             "; missing ones count as locked, extra ones are dropped");
        // Flags already stored keep their places: if the count were 5, three stored flags would
        // gain two locked ones, and seven would lose the last two.
        flags.resize(GameData::kWeaponCount, engine::Flag(false));
        repaired = true;
    }
    // Index 0 exists only because of the resize above; a stored empty array would have no first
    // flag to read.
    if (!flags[0]) {
        engine::Log::warning("GameData in the store has the starting weapon locked; it is "
                             "unlocked again");
        flags[0] = true;
        repaired = true;
    }
    return repaired;
}

bool PersistentDataManager::repairRanges(GameData& stored) {
    bool repaired = false;
    // Both ends are valid, so kLevelCount itself passes; -3 becomes 0 and kLevelCount + 2 becomes
    // kLevelCount.
    if (stored.LevelCompleted < 0 || stored.LevelCompleted > GameData::kLevelCount) {
        int fixed = std::clamp(stored.LevelCompleted, 0, GameData::kLevelCount);
        engine::Log::warning("GameData in the store has LevelCompleted ", stored.LevelCompleted,
                             ", outside 0 to ", GameData::kLevelCount, "; ", fixed, " is used");
        stored.LevelCompleted = fixed;
        repaired = true;
    }
    // WeaponSelected is an index, so kWeaponCount is already too large. The range tests come first
    // and keep the array access within bounds.
    if (stored.WeaponSelected < 0 || stored.WeaponSelected >= GameData::kWeaponCount ||
        !stored.CheckUnlockWeapon[static_cast<std::size_t>(stored.WeaponSelected)]) {
        engine::Log::warning("GameData in the store has WeaponSelected ", stored.WeaponSelected,
                             ", which is not an unlocked weapon; the starting weapon is used");
        // Weapon 0 is a valid fallback because repairUnlockedWeapons has already made sure that it
        // is unlocked.
        stored.WeaponSelected = 0;
        repaired = true;
    }
    if (stored.Coins < 0 || stored.Coins > GameData::kMaxCoins) {
        int fixed = std::clamp(stored.Coins, 0, GameData::kMaxCoins);
        engine::Log::warning("GameData in the store has ", stored.Coins, " coins, outside 0 to ",
                             GameData::kMaxCoins, "; the balance is set to ", fixed);
        stored.Coins = fixed;
        repaired = true;
    }
    return repaired;
}

bool PersistentDataManager::repairName(GameData& stored) {
    if (!stored.PlayerName) {
        // Earlier saves wrote no name; the menu's own copy of it still holds the player's.
        std::string kept = player_name::clean(engine::PlayerPrefs::GetString(kNameKey));
        if (!kept.empty()) {
            engine::Log::info("The player name is taken from the store's ", kNameKey, ": ", kept);
            stored.PlayerName = kept;
            stored.SetPlayerName = true;
        }
        // Taking over the name is not reported as a repair, so it causes no backup by itself.
        return false;
    }
    std::string cleaned = player_name::clean(*stored.PlayerName);
    // A name that clean returns unchanged already keeps the rules; one of 25 plain letters comes
    // back with 20 and is replaced.
    if (cleaned == *stored.PlayerName)
        return false;
    engine::Log::warning("GameData in the store has a player name with control characters or "
                         "over ",
                         player_name::kMaxCharacters, " characters or ", player_name::kMaxBytes,
                         " bytes; \"", cleaned, "\" is used");
    stored.PlayerName = cleaned;
    return true;
}
