#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

/// The game's sounds and music, synthesised on first use and shared afterwards. The same call
/// always gives the same samples. Music clips loop seamlessly: their end runs into their start.
namespace content {

inline constexpr int kZombieGroanVariants = 4;
inline constexpr int kFootstepVariants = 4;
inline constexpr int kRunnerGroanVariants = 2;
inline constexpr int kBruteGroanVariants = 2;

engine::ClipPtr menuMusic();
engine::ClipPtr levelSelectionMusic();
engine::ClipPtr gameplayMusic();

engine::ClipPtr click();
engine::ClipPtr coinTick();
engine::ClipPtr levelCompleteSting();
engine::ClipPtr levelFailedSting();

engine::ClipPtr zombieGroan(int variant); // any int picks one of kZombieGroanVariants
engine::ClipPtr runnerGroan(int variant); // a thin, breathless shriek; any int picks one
engine::ClipPtr bruteGroan(int variant);  // a deep, slow roar; any int picks one
engine::ClipPtr zombieDeath();
engine::ClipPtr headShot(); // a shot striking a head: a bright crack over a dull crunch
engine::ClipPtr zombieStrike();
engine::ClipPtr playerPain();
engine::ClipPtr footstep(int variant); // any int picks one of kFootstepVariants

/// The shot of weapon 0..4 (see kWeaponIds); another index is an error and gives weapon 0's.
engine::ClipPtr gunshot(int weapon);
engine::ClipPtr reload();
engine::ClipPtr emptyClick();
engine::ClipPtr hitTick();     // a shot or blow landed
engine::ClipPtr killConfirm(); // it killed
engine::ClipPtr bladeSwing();

/// Every clip above, each variant once: for warming the cache at start-up.
std::vector<engine::ClipPtr> allSounds();

} // namespace content
