#pragma once

#include "app/balance/Profile.h"
#include "app/balance/RunRecord.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace app::balance {

/// A campaign played through by one profile: before each level it buys the armoury's weapons
/// in order as its coins allow and takes the best one owned into the level; each level pays
/// what its result panel pays. A lost level is played again until won, as a player must to go
/// on; that win pays the level's whole kill count.
class Campaign {
public:
    Campaign(const Profile& profile, std::uint32_t seed, std::vector<int> prices)
        : profile_(profile), seed_(seed), prices_(std::move(prices)) {}

    /// Plays levels 1 to `lastLevel` under `dataDir`; the records of the levels in `report`.
    std::vector<RunRecord> play(int lastLevel, const std::vector<int>& report,
                                const std::filesystem::path& dataDir);

    /// Buys every weapon it can afford in the armoury's order; the best one owned.
    static int shop(const std::vector<int>& prices, std::vector<bool>& owned, int& coins);

private:
    const Profile& profile_;
    std::uint32_t seed_;
    std::vector<int> prices_;
};

} // namespace app::balance
