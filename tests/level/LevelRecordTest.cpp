// A won level's stars and best time.

#include "game/level/LevelRecord.h"

#include "game/core/GameData.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelRecordTest, StarsCountTheWinTheClockAndTheHealth) {
    // The four numbers are in the order that stars() takes them: the clock at the start and at the
    // win, then the health at the start and at its lowest.
    struct Case {
        const char* what;
        float startSeconds, secondsLeft, startHealth, lowestHealth;
        int stars;
    };
    // A win is worth one star, and half the clock and half the health are worth one more each,
    // with the exact half included. Of 180 seconds, 90 left earns the star and 89 does not. A
    // start of 0 seconds earns no clock star, though 0 is half of 0.
    const Case cases[] = {
        {"untouched with most of the clock left", 180, 150, 100, 100, 3},
        {"exactly half the clock and half the health", 180, 90, 100, 50, 3},
        {"a second under half the clock", 180, 89, 100, 100, 2},
        {"health under half once", 180, 150, 100, 49, 2},
        {"late and hurt", 180, 10, 100, 10, 1},
        {"a timer that never started counts no clock star", 0, 0, 100, 100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(level_record::stars(c.startSeconds, c.secondsLeft, c.startHealth, c.lowestHealth),
                  c.stars);
    }
}

TEST(LevelRecordTest, TheBestStarsAndTheFastestTimeAreKept) {
    GameData data;
    // Arguments after the record are the zero-based level, the stars and the seconds. The first
    // call also sizes the lists to the full level count.
    EXPECT_TRUE(level_record::keepBest(data, 2, 2, 95));
    ASSERT_EQ(data.LevelStars.size(), size_t(GameData::kLevelCount));
    EXPECT_EQ(data.LevelStars[2], 2);
    EXPECT_EQ(data.LevelBestSeconds[2], 95);
    EXPECT_FALSE(level_record::keepBest(data, 2, 1, 120)) << "a worse win changes nothing";
    // Stars and time are kept separately: one star is worse than the stored two, but 80 seconds
    // beats 95, so only the time changes and the result is true.
    EXPECT_TRUE(level_record::keepBest(data, 2, 1, 80));
    EXPECT_EQ(data.LevelStars[2], 2);
    EXPECT_EQ(data.LevelBestSeconds[2], 80);
    // The mirror case: three stars are an improvement while the slow 200 seconds is dropped.
    EXPECT_TRUE(level_record::keepBest(data, 2, 3, 200));
    EXPECT_EQ(data.LevelStars[2], 3);
    EXPECT_EQ(data.LevelBestSeconds[2], 80);
    // The level count is one past the last index, so it is refused just like -1, and the record is
    // left alone.
    EXPECT_FALSE(level_record::keepBest(data, GameData::kLevelCount, 3, 10)) << "no such level";
    EXPECT_FALSE(level_record::keepBest(data, -1, 3, 10));
}

} // namespace
