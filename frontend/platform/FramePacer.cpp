/*
 * Measures waits against a running due time, which a late frame or a changed cap restarts.
 */
#include "frontend/platform/FramePacer.h"

namespace frontend {

void FramePacer::setCap(int framesPerSecond) {
    if (framesPerSecond != cap_)
        due_ = -1;
    cap_ = framesPerSecond > 0 ? framesPerSecond : 0;
}

double FramePacer::waitBefore(double now) {
    if (cap_ == 0)
        return 0;
    double period = 1.0 / cap_;
    if (due_ < 0 || now >= due_) {
        due_ = now + period;
        return 0;
    }
    double wait = due_ - now;
    // Steps from the due time, not from `now`, so early calls keep an even beat.
    due_ += period;
    return wait;
}

} // namespace frontend
