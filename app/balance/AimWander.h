#pragma once

#include "engine/math/Vec.h"

#include <cstdint>
#include <random>

namespace app::balance {

/// Where a person's aim drifts from the point they mean: a smooth random walk pulled back
/// toward the point (it wanders over tenths of a second rather than jittering each frame),
/// typically `typical` degrees away.
class AimWander {
public:
    static constexpr float kSettleSeconds = 0.6f; // how long a drift takes to be pulled back

    AimWander(float typical, std::uint32_t seed) : typical_(typical), random_(seed) {}

    /// Moves the drift on by `dt` seconds; the yaw and pitch off the meant point, in degrees.
    engine::Vec2 step(float dt);
    engine::Vec2 offset() const { return offset_; }

private:
    float typical_;
    std::mt19937 random_;
    engine::Vec2 offset_;
};

} // namespace app::balance
