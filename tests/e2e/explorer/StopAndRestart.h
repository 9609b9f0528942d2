#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace flow_explorer {

/// The results a store keeps across runs: the coins, the levels won, the horde's best score.
struct Settled {
    int coins = 0;
    int levelCompleted = 0;
    int hordeBest = 0;

    bool operator==(const Settled&) const = default;
    /// No result of `earlier` is missing: none of these ever falls during a level.
    bool keeps(const Settled& earlier) const {
        return coins >= earlier.coins && levelCompleted >= earlier.levelCompleted &&
               hordeBest >= earlier.hordeBest;
    }
    std::string text() const;
};

/// How the game is stopped once it has replayed the exploration so far.
enum class Stop {
    Kill,        // SIGKILL between two frames, as a phone reclaiming the app
    KillRunning, // SIGKILL at a random moment while frames run on
    Quit,        // the script's quit, a clean exit
};

const char* stopName(Stop how);

/// Reads the results in the store of `dataDir` with the game's own reader.
Settled readStore(const std::filesystem::path& dataDir);

/// Replays `script` in the game as a child process on the virtual clock with `seed` and a fresh
/// `dataDir`, stops it as `how` says once the script has run, and starts it again on the same
/// folder until it reaches the main menu and quits. `settled` is what the explored game held
/// when the script ended; the store must keep it through the stop and the restart, and never
/// come out damaged. The breach, if any.
std::optional<std::string> stopAndRestart(const std::string& script, std::uint32_t seed, Stop how,
                                          const Settled& settled,
                                          const std::filesystem::path& dataDir);

} // namespace flow_explorer
