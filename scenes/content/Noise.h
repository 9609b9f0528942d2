#pragma once

#include <cstdint>

namespace content {

/// White noise from a xorshift generator: cheap, and the same seed gives the same sound on
/// every machine, unlike the standard distributions.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    /// Uniform in [0, 1).
    float unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ >> 8) * (1.0f / 16777216.0f);
    }
    /// Uniform in [-1, 1).
    float bipolar() { return unit() * 2 - 1; }

private:
    uint32_t state_;
};

} // namespace content
