#include "engine/anim/ClipPlayhead.h"

#include <cmath>

namespace engine {

namespace {
// A step longer than this many loops of a clip is cut short (a huge frame must not spin).
constexpr int kMaxWrapsPerStep = 4;
} // namespace

void ClipPlayhead::reset(double at) {
    time = at;
    played = 0;
    fresh_ = true;
}

void ClipPlayhead::collect(const AnimationClip& clip, double from, double to,
                           std::vector<const AnimationEvent*>& events) {
    const double lo = std::min(from, to), hi = std::max(from, to);
    // Forward: (from, to]; backward: [to, from); the start itself counts on a fresh playhead.
    for (const AnimationEvent& e : clip.events) {
        const double t = e.time;
        const bool inside = from <= to ? (t > lo || (fresh_ && t == lo)) && t <= hi
                                       : (t < hi || (fresh_ && t == hi)) && t >= lo;
        if (inside)
            events.push_back(&e);
    }
    fresh_ = false;
}

bool ClipPlayhead::advance(const AnimationClip& clip, bool loop, double delta,
                           std::vector<const AnimationEvent*>& events) {
    const double length = clip.length;
    played += std::abs(delta);
    if (length <= 0) {
        collect(clip, time, time, events);
        return !loop && delta != 0;
    }
    double target = time + delta;
    if (!loop) {
        const double clamped = std::clamp(target, 0.0, length);
        collect(clip, time, clamped, events);
        time = clamped;
        return delta > 0 ? target >= length : delta < 0 && target <= 0;
    }
    for (int wraps = 0; wraps < kMaxWrapsPerStep; ++wraps) {
        if (target >= 0 && target <= length)
            break;
        const double edge = target > length ? length : 0;
        collect(clip, time, edge, events);
        time = target > length ? 0 : length;
        target += target > length ? -length : length;
        fresh_ = true; // the far edge of the next lap is its start
    }
    target = std::clamp(target, 0.0, length);
    collect(clip, time, target, events);
    time = target;
    return false;
}

} // namespace engine
