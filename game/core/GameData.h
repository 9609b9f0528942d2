#pragma once

#include "engine/core/Reflect.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

/// The progress record. One instance exists in a run; every component that needs progress
/// holds the same shared object. Its default values are the record of a fresh install.
struct GameData {
    static constexpr const char* kTypeName = "GameData";
    static void reflect(engine::TypeBuilder<GameData>& t) {
        t.field("LevelCompleted", &GameData::LevelCompleted)
            .field("WeaponSelected", &GameData::WeaponSelected)
            .field("CheckUnlockWeapon", &GameData::CheckUnlockWeapon)
            .field("TotalScores", &GameData::TotalScores)
            .field("Coins", &GameData::Coins)
            .field("Gems", &GameData::Gems)
            .field("PlayerName", &GameData::PlayerName)
            .field("SetPlayerName", &GameData::SetPlayerName)
            .field("LevelStars", &GameData::LevelStars)
            .field("LevelBestSeconds", &GameData::LevelBestSeconds);
    }
    /// Members records written before them lack: such a record loads with no level marked.
    static constexpr std::array<const char*, 2> kOptionalMembers{"LevelStars", "LevelBestSeconds"};

    static constexpr int kWeaponCount = 5;
    static constexpr int kLevelCount = 10;
    static constexpr int kStartingCoins = 0;
    /// The balance stays within 0 and this, so no award or price can overflow it.
    static constexpr int kMaxCoins = 999'999'999;

    int LevelCompleted = 0;
    int WeaponSelected = 0;
    // The starting weapon (0) is never bought, so a fresh record already has it.
    std::vector<engine::Flag> CheckUnlockWeapon{true, false, false, false, false};
    int TotalScores = 0;
    int Coins = kStartingCoins;
    int Gems = 0;
    std::optional<std::string> PlayerName;
    bool SetPlayerName = false;
    /// Per level (index 0 is level 1): the most stars a win earned, 0 before any.
    std::vector<int> LevelStars;
    /// Per level: the fastest win in whole seconds of play, 0 before any.
    std::vector<int> LevelBestSeconds;

    /// Adds `amount` (negative to spend) to the balance, held within 0 and `kMaxCoins`.
    void addCoins(long long amount) {
        Coins = int(std::clamp(Coins + amount, 0LL, (long long)kMaxCoins));
    }
};
