#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vec.h"

#include <cmath>

namespace content {

/// One-pole low-pass filter; its high-pass is the input minus the low-passed signal.
class OnePole {
public:
    explicit OnePole(float cutoffHz) { setCutoff(cutoffHz); }

    void setCutoff(float hz) {
        coefficient_ = std::exp(-2 * engine::kPi * hz / float(engine::AudioClip::kSampleRate));
    }
    float lowpass(float x) { return state_ = x + (state_ - x) * coefficient_; }
    float highpass(float x) { return x - lowpass(x); }

private:
    float coefficient_ = 0;
    float state_ = 0;
};

} // namespace content
