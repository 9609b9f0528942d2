/*
 * Plays the levels in order from the first, carrying coins and owned weapons from one to the next.
 * Before each level shop() spends the coins and picks the weapon, and afterwards the outcome's
 * coins go back into the purse. Levels outside the report are played too, because their pay
 * decides what can be bought later.
 */
#include "app/balance/Campaign.h"

#include "app/balance/LevelRun.h"
#include "game/level/LevelCoins.h"
#include "scenes/content/WeaponMeshes.h"

#include <algorithm>

namespace app::balance {

int Campaign::shop(const std::vector<int>& prices, std::vector<bool>& owned, int& coins) {
    owned.resize(prices.size(), false);
    if (!owned.empty())
        owned[0] = true;
    for (std::size_t i = 1; i < prices.size(); ++i) {
        if (owned[i])
            continue;
        // Buying stops at the first weapon out of reach, even if a later one is cheaper. With
        // prices 0, 100, 300, 200 and 350 coins, weapon 1 is bought, 250 coins are kept and 1 is
        // returned.
        if (coins < prices[i])
            break;
        coins -= prices[i];
        owned[i] = true;
    }
    int best = 0;
    for (std::size_t i = 0; i < owned.size(); ++i)
        if (owned[i])
            best = static_cast<int>(i);
    return best;
}

std::vector<RunRecord> Campaign::play(int lastLevel, const std::vector<int>& report,
                                      const std::filesystem::path& dataDir) {
    std::vector<RunRecord> records;
    std::vector<bool> owned;
    int coins = 0;
    for (int level = 1; level <= lastLevel; ++level) {
        RunStart start;
        start.level = level;
        start.weapon = shop(prices_, owned, coins);
        start.owned = owned;
        start.coins = coins;
        start.seed = seed_;
        LevelRun run(dataDir / ("level" + std::to_string(level)), &profile_);
        std::optional<RunOutcome> outcome = run.play(start);
        RunRecord r;
        r.level = level;
        r.profile = profile_.name;
        r.weapon = std::string(content::kWeaponIds[static_cast<std::size_t>(start.weapon)]);
        r.seed = seed_;
        if (!outcome) {
            r.kind = RunRecord::Kind::Failed;
        } else {
            r.won = outcome->won;
            r.killed = outcome->killed;
            r.timeUsed = outcome->timeUsed;
            r.minHealth = outcome->minHealth;
            coins += outcome->coinsEarned;
            // The lost level isn't simulated again: the pay of the win that must follow is added
            // from its kill count, on top of what the loss paid.
            if (!outcome->won)
                coins += level_coins::kCoinsPerKill * outcome->killTotal;
        }
        if (std::find(report.begin(), report.end(), level) != report.end())
            records.push_back(r);
    }
    return records;
}

} // namespace app::balance
