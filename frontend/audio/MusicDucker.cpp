/*
 * Follows the effects' peak frame by frame and slides the music's gain in straight steps, keeping
 * its state between calls so that blocks join smoothly.
 */
#include "frontend/audio/MusicDucker.h"

#include <algorithm>
#include <cmath>

namespace frontend {

// At 44100 Hz the hold is 6615 frames and a full dip takes 441.
MusicDucker::MusicDucker(int sampleRate)
    : attackStep_((1 - kDuckLevel) / (kAttackSeconds * float(sampleRate))),
      releaseStep_((1 - kDuckLevel) / (kReleaseSeconds * float(sampleRate))),
      holdFrames_(int(kHoldSeconds * float(sampleRate))) {}

void MusicDucker::mixInto(float* effects, const float* music, int frames) {
    for (int f = 0; f < frames; ++f) {
        float* frame = effects + 2 * f;
        // Judged before the music is added, so music can't hold its own dip.
        bool loud = std::max(std::fabs(frame[0]), std::fabs(frame[1])) > kThreshold;
        held_ = loud ? holdFrames_ : std::max(0, held_ - 1);
        if (held_ > 0)
            duck_ = std::max(kDuckLevel, duck_ - attackStep_);
        else
            duck_ = std::min(1.0f, duck_ + releaseStep_);
        float gain = kMusicLevel * duck_;
        frame[0] += music[2 * f] * gain;
        frame[1] += music[2 * f + 1] * gain;
    }
}

} // namespace frontend
