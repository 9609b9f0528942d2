#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace flow_explorer {

/// How one seeded run went: the first breach of the level's rules (none when the run held),
/// the scenario script of everything it did, and how much it did.
struct FlowRunResult {
    std::optional<std::string> breach;
    std::string script;
    int events = 0;
    int frames = 0;
    /// Each event with the one before it and the phase it met: "pause button > back key @ play".
    std::set<std::string> pairs;
};

/// Plays a level from a fresh start in `dataDir`: the player and the platform act at random
/// moments drawn from `seed` (`events` times), every frame is checked, and at the end the
/// player must find the way back to the main menu, walk the screens and find the settings as
/// they were after a restart. Some runs also stop a replay of themselves in a child process
/// (SIGKILL or a quit) and check the store after it starts again.
FlowRunResult exploreSeed(std::uint32_t seed, int events, const std::filesystem::path& dataDir);

} // namespace flow_explorer
