#pragma once

#include "app/balance/Profile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace app::balance {

/// What a run starts from: the level, the weapon in hand, the weapons owned and the coins.
struct RunStart {
    int level = 1;
    int weapon = 0;
    std::vector<bool> owned; // by weapon index; the starting rifle is always owned
    int coins = 0;
    std::uint32_t seed = 1;
};

/// How a run ended.
struct RunOutcome {
    bool won = false;
    bool killed = false;             // lost to the zombies; a loss otherwise is to the clock
    float timeUsed = 1;              // share of the level's clock
    float minHealth = 0;             // the player's lowest hit points
    int coinsEarned = 0;             // what the result panel paid
    int killTotal = 0;               // the zombies the level counts
    std::optional<double> firstBlow; // seconds into play of the first blow taken
};

/// One level played in a fresh game on the virtual clock, set up as the game's own flow sets
/// it (the record, the chosen level and weapon, the play scene, the intro skipped), with every
/// full-screen ad and the rewarded video switched off in the configuration. A `profile` plays
/// it; without one the player stands still at the spawn until the first blow.
class LevelRun {
public:
    static constexpr int kFps = 60;

    LevelRun(std::filesystem::path dataDir, const Profile* profile)
        : dataDir_(std::move(dataDir)), profile_(profile) {}

    /// Plays the level to its result; nothing when the game never got to play it.
    std::optional<RunOutcome> play(const RunStart& start);

private:
    std::filesystem::path dataDir_;
    const Profile* profile_;
};

} // namespace app::balance
