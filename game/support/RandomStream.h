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

/// The stream of one component kind within the running engine: every engine starts it afresh
/// from its run's seed, mixed with the kind's own `salt`, so one seed gives one run however many
/// runs came before. Holds nothing but its salt, so it can be a constant at file scope.
class RunStream {
public:
    explicit constexpr RunStream(unsigned salt) : salt_(salt) {}

    float range(float lo, float hi) const { return stream().range(lo, hi); }
    float unit() const { return stream().unit(); }

private:
    RandomStream& stream() const;
    unsigned salt_;
};
