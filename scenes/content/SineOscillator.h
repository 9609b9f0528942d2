#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vec.h"

#include <cmath>

namespace content {

/// A sine wave by rotating a unit vector one sample's angle at a time: far cheaper than calling
/// sin for every sample. Double precision keeps the amplitude steady over long notes.
class SineOscillator {
public:
    explicit SineOscillator(float hz, float phaseTurns = 0) {
        double w = 2 * double(engine::kPi) * hz / engine::AudioClip::kSampleRate;
        double p = 2 * double(engine::kPi) * phaseTurns;
        stepCos_ = std::cos(w), stepSin_ = std::sin(w);
        cos_ = std::cos(p), sin_ = std::sin(p);
    }

    float sin() const { return float(sin_); }
    float cos() const { return float(cos_); }
    void advance() {
        double c = cos_ * stepCos_ - sin_ * stepSin_;
        sin_ = cos_ * stepSin_ + sin_ * stepCos_;
        cos_ = c;
    }
    /// The current value, then one sample on.
    float next() {
        float v = sin();
        advance();
        return v;
    }

private:
    double stepCos_, stepSin_, cos_, sin_;
};

} // namespace content
