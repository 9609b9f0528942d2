#pragma once

#include "scenes/content/ClipData.h"

#include <array>
#include <string_view>
#include <vector>

/// The zombie's clips on the parts of `zombieRig`. Rotations are local to each part's rest pose;
/// position keys (on "hips" only) are the hips' local position relative to the feet.
namespace content {

inline constexpr std::array<std::string_view, 5> kZombieClipNames = {"idle", "walk", "run",
                                                                     "attack", "death"};
/// When the attack's blow lands, in seconds from the start of the attack clip.
inline constexpr float kAttackImpactTime = 0.55f;
/// The attack clip's event at the impact: the zombie's operation that hurts the player.
inline constexpr std::string_view kAttackImpactEvent = "applayDamg";

/// All five clips, in the order of `kZombieClipNames`.
const std::vector<ClipData>& zombieClips();
/// The clip of that name, or null (with an error logged) when there is none.
const ClipData* zombieClip(std::string_view name);

} // namespace content
