/*
 * Checks the text and arithmetic of the balance runs: a record written as a line and read back,
 * the table that condenses many records into one row per cell, and the campaign's shopping between
 * levels. None of it needs the engine, so records are made by hand and results compared as values
 * or exact text.
 */
#include "app/balance/RunRecord.h"

#include "app/balance/BalanceTable.h"
#include "app/balance/Campaign.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using app::balance::BalanceTable;
using app::balance::Campaign;
using app::balance::RunRecord;

// Leaves kind, seed and firstBlow at their defaults; a test that needs them sets them afterwards.
RunRecord play(int level, const char* weapon, bool won, bool killed, float used, float health) {
    RunRecord r;
    r.level = level;
    r.profile = "novice";
    r.weapon = weapon;
    r.won = won;
    r.killed = killed;
    r.timeUsed = used;
    r.minHealth = health;
    return r;
}

TEST(BalanceRows, AWorkersLineReadsBackAndOtherLinesDoNot) {
    RunRecord r = play(7, "mp5", false, true, 0.25f, 12);
    r.seed = 4;
    r.firstBlow = 31.5;
    std::optional<RunRecord> back = RunRecord::parse(r.line());
    // Stops the test here if the line was refused, since the checks below dereference the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 7);
    EXPECT_EQ(back->weapon, "mp5");
    EXPECT_TRUE(back->killed);
    EXPECT_FLOAT_EQ(back->timeUsed, 0.25f);
    EXPECT_DOUBLE_EQ(*back->firstBlow, 31.5);
    for (const char* line : {"", "run", "run kind=play level=x", "balance level=1",
                             "run kind=odd level=1 profile=a weapon=b seed=1 won=0 killed=0 "
                             "time_used=1 min_health=0 first_blow=none"})
        EXPECT_FALSE(RunRecord::parse(line)) << line;
}

TEST(BalanceRows, OneRowPerCellWithMediansAndTheSlowestFirstBlow) {
    BalanceTable table;
    table.add(play(1, "ak47", true, false, 0.2f, 80));
    table.add(play(1, "ak47", true, false, 0.4f, 100));
    table.add(play(1, "ak47", false, true, 0.9f, 0));
    RunRecord idle;
    idle.kind = RunRecord::Kind::Idle;
    idle.level = 1;
    idle.firstBlow = 20;
    table.add(idle);
    idle.firstBlow = 33.25;
    table.add(idle);
    idle.level = 2;
    idle.firstBlow.reset();
    table.add(idle);
    std::ostringstream out;
    table.rows(out);
    EXPECT_EQ(out.str(), "balance level=1 profile=novice weapon=ak47 wins=2 runs=3 time_used=0.40 "
                         "min_health=80\n"
                         "balance-idle level=1 first_blow=33.2\n"
                         "balance-idle level=2 first_blow=none\n");
}

TEST(BalanceCampaign, BuysInTheArmourysOrderWhileTheCoinsLast) {
    const std::vector<int> prices{0, 1000, 2500, 4000, 6000};
    struct Case {
        int coins, weapon, left;
    } cases[] = {{0, 0, 0}, {999, 0, 999}, {1000, 1, 0}, {3600, 2, 100}, {20000, 4, 6500}};
    for (const Case& c : cases) {
        // The list of owned weapons starts empty, so even the free first weapon has to be
        // acquired. With 3600 coins the shop takes 0, 1000 and 2500, returns slot 2 and leaves
        // 100.
        std::vector<bool> owned;
        int coins = c.coins;
        EXPECT_EQ(Campaign::shop(prices, owned, coins), c.weapon) << c.coins;
        EXPECT_EQ(coins, c.left) << c.coins;
    }
    // What is owned stays owned; the next purchase is the next in line.
    std::vector<bool> owned{true, true, false, false, false};
    int coins = 2500;
    EXPECT_EQ(Campaign::shop(prices, owned, coins), 2);
    EXPECT_EQ(coins, 0);
}

} // namespace
