#pragma once

#include <string>
#include <vector>

namespace app::balance {

/// What the balance run plays: levels, weapons (by index, or the campaign's own choice),
/// profiles and seeds, and how many runs go side by side.
struct BalanceOptions {
    static constexpr int kDefaultSeeds = 6;
    int seeds = kDefaultSeeds;
    std::vector<int> levels;  // 1-based, rising
    std::vector<int> weapons; // armoury order; empty with `campaign`
    bool campaign = false;    // each level with the best weapon the coins afford by then
    std::vector<std::string> profiles;
    int jobs = 0; // runs side by side; 0: one per core
};

} // namespace app::balance
