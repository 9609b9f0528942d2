#include "frontend/audio/Limiter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace frontend {
namespace {

constexpr int kRate = 44100;

/// Interleaved stereo frames of a sine at `amplitude` in both channels.
std::vector<float> sine(float amplitude, int frames, float hz = 440) {
    std::vector<float> out;
    for (int f = 0; f < frames; ++f) {
        float s = amplitude * std::sin(2 * 3.14159265f * hz * float(f) / float(kRate));
        out.insert(out.end(), {s, s});
    }
    return out;
}

float peak(const std::vector<float>& samples, size_t from = 0) {
    float p = 0;
    for (size_t i = from; i < samples.size(); ++i)
        p = std::max(p, std::abs(samples[i]));
    return p;
}

TEST(Limiter, QuietMixPassesUnchanged) {
    Limiter limiter(kRate);
    auto in = sine(0.8f, 2000), out = in;
    limiter.process(out.data(), 2000);
    EXPECT_EQ(out, in);
}

TEST(Limiter, NoFrameExceedsTheCeilingHoweverLoud) {
    // Stacked shots sum well past full scale, in one channel or both.
    for (float amplitude : {1.0f, 2.5f, 12.0f}) {
        Limiter limiter(kRate);
        auto samples = sine(amplitude, 4000);
        for (size_t i = 0; i < samples.size(); i += 2)
            samples[i] *= 0.3f; // the left quieter: the louder channel sets the gain
        limiter.process(samples.data(), 4000);
        EXPECT_LE(peak(samples), Limiter::kCeiling + 1e-6f) << amplitude;
        EXPECT_GT(peak(samples), Limiter::kCeiling * 0.95f) << amplitude;
    }
}

TEST(Limiter, KeepsTheBalanceAndRecoversSmoothlyAfterABurst) {
    Limiter limiter(kRate);
    std::vector<float> burst = {3.0f, 1.5f};
    limiter.process(burst.data(), 1);
    EXPECT_NEAR(burst[0], Limiter::kCeiling, 1e-6f);
    EXPECT_NEAR(burst[1], Limiter::kCeiling / 2, 1e-6f); // both channels, one gain
    // The gain climbs back in small steps, never a click, and is near unity half a second on.
    float previous = limiter.gain();
    for (int f = 0; f < kRate / 2; ++f) {
        float frame[2] = {0.1f, -0.1f};
        limiter.process(frame, 1);
        ASSERT_GE(limiter.gain(), previous) << f;
        ASSERT_LT(limiter.gain() - previous, 0.001f) << f;
        previous = limiter.gain();
    }
    EXPECT_GT(limiter.gain(), 0.99f);
}

} // namespace
} // namespace frontend
