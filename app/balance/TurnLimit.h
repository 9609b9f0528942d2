#pragma once

#include "engine/math/Vec.h"

namespace app::balance {

/// How a thumb turns the view toward where it means to look: most of the way quickly, the
/// rest gently, and never faster than the person can turn.
class TurnLimit {
public:
    static constexpr float kCloseRate = 12; // share of the error closed per second (exponential)

    explicit TurnLimit(float degreesPerSecond) : rate_(degreesPerSecond) {}

    /// The turn this frame (yaw, pitch in degrees) for the error left, within the rate.
    engine::Vec2 step(engine::Vec2 error, float dt) const;

private:
    float rate_;
};

} // namespace app::balance
