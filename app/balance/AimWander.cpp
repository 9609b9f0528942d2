#include "app/balance/AimWander.h"

#include <cmath>

namespace app::balance {

engine::Vec2 AimWander::step(float dt) {
    if (dt <= 0)
        return offset_;
    // Each axis carries half the spread, so the drift's typical length is `typical_`.
    const float axis = typical_ / std::sqrt(2.0f);
    const float pull = dt / kSettleSeconds;
    const float kick = axis * std::sqrt(2.0f * pull);
    std::normal_distribution<float> normal;
    offset_.x += -offset_.x * pull + kick * normal(random_);
    offset_.y += -offset_.y * pull + kick * normal(random_);
    return offset_;
}

} // namespace app::balance
