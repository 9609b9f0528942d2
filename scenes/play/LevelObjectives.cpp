/*
 * Sets a level's time limit from its number of kills and words the objective shown before play.
 * The caller passes the result of levelSeconds to objectiveText, which prints it as given, so the
 * card and the clock agree only while both use that result. Nothing here keeps state.
 */
#include "scenes/play/LevelObjectives.h"

#include "engine/core/Errors.h"
#include "game/core/GameData.h"
#include "game/level/HordeMode.h"
#include "game/level/LevelCoins.h"
#include "scenes/play/LevelTable.h"

#include <algorithm>
#include <array>

namespace scenes::level {

namespace {

constexpr int kBaseSeconds = 20;
constexpr int kSecondsPerKill = 2;
constexpr int kMinSeconds = 65;
constexpr int kMaxSeconds = 600;

// Each level's lesson, after the line with the count and the time.
constexpr std::array<const char*, GameData::kLevelCount> kAdvice{{
    "They wander until they see you, then they charge. Shoot first and keep your distance.",
    "Every blow a zombie lands costs you 10 health. Back away while you fire and never let "
    "them surround you.",
    "The fog hides them until they are close. Keep a wall at your back and turn often.",
    "Watch your ammo and reload behind the crates, before the magazine runs dry.",
    "Explosive barrels blow up when shot. Let a group gather round one, then fire from afar.",
    "They lurk behind the trees. Aim for the head, and hold Aim for a steadier shot.",
    "They hide behind houses and wrecks. Check every corner before you run past it.",
    "When the clock hits 00:00 you may watch a video for one more minute, once. There is no "
    "second chance.",
    "They are fast now and come from every side. Keep moving and reload early.",
    "The biggest horde of all. Clear the town of the dead and end the night.",
}};

// Whole seconds as minutes and two-digit seconds: 65 gives "1:05" and 72 gives "1:12". Expects
// zero or more.
std::string clockText(int seconds) {
    int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

} // namespace

int levelSeconds(int kills) {
    // The floor decides small hordes: 8 kills come to 36 and are raised to 65, while 26 kills give
    // 72.
    return std::clamp(kBaseSeconds + kSecondsPerKill * kills, kMinSeconds, kMaxSeconds);
}

std::string objectiveText(int level, const std::string& place, int kills, int seconds) {
    // Levels count from 1 and the advice from 0, so level 1 reads the first entry.
    const char* advice = engine::at(kAdvice, level - 1);
    std::string zombies = std::to_string(kills) + (kills == 1 ? " zombie" : " zombies");
    return place + ": put down " + zombies + " before the clock runs out (" + clockText(seconds) +
           "). " + advice;
}

// The cap and the pay come from the game's own constants, so the text follows when they change.
std::string hordeObjectiveText() {
    return "Horde: the dead come in waves, each larger than the last, up to " +
           std::to_string(HordeMode::kMaxAlive) +
           " at once. No clock: hold out as long as you can. Each kill pays " +
           std::to_string(level_coins::kCoinsPerKill) + " coins.";
}

} // namespace scenes::level
