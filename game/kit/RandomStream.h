#pragma once

#include <random>

/// A seeded stream of uniform draws. Each component kind keeps its own, so the draws of one
/// never shift another's and a run repeats itself.
class RandomStream {
public:
    explicit RandomStream(unsigned seed) : generator_(seed) {}

    /// A number in [lo, hi).
    float range(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(generator_);
    }
    /// A number in [0, 1).
    float unit() { return range(0, 1); }

private:
    std::mt19937 generator_;
};
