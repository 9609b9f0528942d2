/*
 * Turns a frequency and a Q into the coefficients that process() applies to each sample. design()
 * writes the coefficients only and leaves the four history values alone, so a filter retuned
 * through setBandpass() carries on from its past samples.
 */
#include "scenes/content/Biquad.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Vec.h"

#include <algorithm>
#include <cmath>

namespace content {

Biquad Biquad::lowpass(float hz, float q) {
    Biquad f;
    f.design(Shape::LowPass, hz, q);
    return f;
}

Biquad Biquad::highpass(float hz, float q) {
    Biquad f;
    f.design(Shape::HighPass, hz, q);
    return f;
}

Biquad Biquad::bandpass(float hz, float q) {
    Biquad f;
    f.design(Shape::BandPass, hz, q);
    return f;
}

void Biquad::setBandpass(float hz, float q) {
    design(Shape::BandPass, hz, q);
}

// q must be above zero, since alpha divides by it.
void Biquad::design(Shape shape, float hz, float q) {
    constexpr float kNyquistMargin = 0.45f; // keep the centre safely below half the rate
    float rate = float(engine::AudioClip::kSampleRate);
    hz = std::clamp(hz, 10.0f, rate * kNyquistMargin);
    float w = 2 * engine::kPi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    float a0 = 1 + alpha;
    switch (shape) {
    case Shape::LowPass:
        b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2;
        break;
    case Shape::HighPass:
        b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2;
        break;
    case Shape::BandPass:
        b0_ = alpha, b1_ = 0, b2_ = -alpha;
        break;
    }
    // Dividing by a0 here gives the output term a factor of 1, so process() needs no division per
    // sample.
    b0_ /= a0, b1_ /= a0, b2_ /= a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

} // namespace content
