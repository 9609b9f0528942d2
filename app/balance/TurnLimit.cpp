/*
 * Closes a share of the error that depends on elapsed time, then shortens the turn to the rate,
 * keeping its direction.
 */
#include "app/balance/TurnLimit.h"

#include <cmath>

namespace app::balance {

engine::Vec2 TurnLimit::step(engine::Vec2 error, float dt) const {
    if (dt <= 0)
        return {};
    engine::Vec2 turn = error * (1.0f - std::exp(-kCloseRate * dt));
    const float most = rate_ * dt;
    const float length = turn.length();
    return length > most ? turn * (most / length) : turn;
}

} // namespace app::balance
