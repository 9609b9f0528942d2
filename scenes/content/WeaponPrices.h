#pragma once

#include "scenes/content/WeaponMeshes.h"

#include <array>

namespace content {

/// Coins each weapon costs in the armoury, in its order; the first comes free. Kills pay 50
/// coins: the carbine takes about two won levels, the last gun most of the ten.
inline constexpr std::array<int, kWeaponCount> kWeaponPrices = {0, 800, 1300, 1500, 2500};

} // namespace content
