#pragma once

#include <string>

/// What each level asks of the player: its time limit and the objective text that says it.
namespace scenes::level {

/// The time limit of a level with `kills` zombies to put down, in whole seconds: a player who
/// fights finishes with time to spare; one who hides or wanders meets the offer.
int levelSeconds(int kills);
/// The objective text of `level` (1-based) named `place`: how many zombies, in how long, and
/// what to watch for there.
std::string objectiveText(int level, const std::string& place, int kills, int seconds);
/// The horde run's objective: waves without a clock, kills for a score.
std::string hordeObjectiveText();

} // namespace scenes::level
