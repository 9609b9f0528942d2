#pragma once

struct GameData;

/// A won level's mark in the progress record: 1 to 3 stars and the fastest time.
namespace level_record {

inline constexpr int kMaxStars = 3;

/// One star for the win, one for finishing with at least half the clock left, one for never
/// dropping under half of the health the level started with.
int stars(float startSeconds, float secondsLeft, float startHealth, float lowestHealth);

/// Keeps the better of the stored and this win's stars and times for `level` (0-based); true
/// when the record changed.
bool keepBest(GameData& data, int level, int stars, int seconds);

} // namespace level_record
