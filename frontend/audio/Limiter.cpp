/*
 * Steps one gain, kept between calls, frame by frame for both channels; it recovers first and then
 * checks the peak, so recovery can't lift a frame past the ceiling.
 */
#include "frontend/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace frontend {

Limiter::Limiter(int sampleRate)
    : release_(1 - std::exp(-1 / (kReleaseSeconds * float(std::max(sampleRate, 1))))) {}

void Limiter::process(float* samples, int frames) {
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + 2 * f;
        float peak = std::max(std::abs(frame[0]), std::abs(frame[1]));
        gain_ += (1 - gain_) * release_;
        // A peak of 1.78 at gain 1 sets the gain to 0.5.
        if (peak * gain_ > kCeiling)
            gain_ = kCeiling / peak; // instant attack: no frame ever goes over
        frame[0] *= gain_;
        frame[1] *= gain_;
    }
}

} // namespace frontend
