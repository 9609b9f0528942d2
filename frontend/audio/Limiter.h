#pragma once

namespace frontend {

/// A peak limiter on the stereo mix: frames at or under the ceiling pass unchanged; a louder
/// frame pulls the gain down at once so that it lands on the ceiling, and the gain then
/// recovers smoothly. Stacked shots and reloads so duck together instead of clipping.
class Limiter {
public:
    /// About -1 dBFS, leaving headroom for the device's own conversion.
    static constexpr float kCeiling = 0.89f;
    /// Time for the gain to win back two thirds of what it lost.
    static constexpr float kReleaseSeconds = 0.08f;

    explicit Limiter(int sampleRate);

    /// Limits `frames` interleaved stereo frames in place.
    void process(float* samples, int frames);
    float gain() const { return gain_; }

private:
    float release_; // per-frame step of the recovery towards unity gain
    float gain_ = 1;
};

} // namespace frontend
