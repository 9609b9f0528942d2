#pragma once

#include "scenes/content/ClipData.h"

#include <array>
#include <string_view>
#include <vector>

/// First-person clips: "fire", "reload" and "draw" move the part "weapon", "CameraSwitch" moves
/// the part "camera". Their rest pose is the parent's origin with no rotation, and every key
/// holds a position, so they are meant for a dedicated child object under the weapon holder and
/// under the camera's mount.
namespace content {

inline constexpr std::string_view kWeaponPart = "weapon";
inline constexpr std::string_view kCameraPart = "camera";
inline constexpr std::array<std::string_view, 4> kWeaponClipNames = {"fire", "reload", "draw",
                                                                     "CameraSwitch"};

/// All four clips, in the order of `kWeaponClipNames`.
const std::vector<ClipData>& weaponClips();
/// The clip of that name, or null (with an error logged) when there is none.
const ClipData* weaponClip(std::string_view name);

} // namespace content
