/*
 * Rates a level and keeps its best stars and shortest time independently, so the two may come from
 * different runs.
 */
#include "game/level/LevelRecord.h"

#include "game/core/GameData.h"

#include <algorithm>

namespace level_record {

int stars(float startSeconds, float secondsLeft, float startHealth, float lowestHealth) {
    int out = 1;
    // Of 90 seconds, 45 left earns the star and 44 does not.
    if (startSeconds > 0 && secondsLeft * 2 >= startSeconds)
        ++out;
    if (startHealth > 0 && lowestHealth * 2 >= startHealth)
        ++out;
    return out;
}

bool keepBest(GameData& data, int level, int stars, int seconds) {
    if (level < 0 || level >= GameData::kLevelCount)
        return false;
    auto index = static_cast<std::size_t>(level);
    data.LevelStars.resize(GameData::kLevelCount, 0);
    data.LevelBestSeconds.resize(GameData::kLevelCount, 0);
    bool changed = false;
    int best = std::clamp(stars, 1, kMaxStars);
    if (best > data.LevelStars[index]) {
        data.LevelStars[index] = best;
        changed = true;
    }
    int& time = data.LevelBestSeconds[index];
    // A stored 0 means no time yet, so the first positive time is taken; later ones must be
    // shorter.
    if (seconds > 0 && (time <= 0 || seconds < time)) {
        time = seconds;
        changed = true;
    }
    return changed;
}

} // namespace level_record
