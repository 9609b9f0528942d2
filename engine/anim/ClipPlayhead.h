#pragma once

#include "engine/anim/AnimationClip.h"

#include <vector>

namespace engine {

/// A position in a clip that moves by signed steps, wrapping for a looping clip and stopping
/// at either end of another, and tells which events it passed.
class ClipPlayhead {
public:
    /// Seconds into the clip, within [0, length].
    double time = 0;
    /// Seconds played since the last reset, whatever the direction.
    double played = 0;

    /// Starts over at `at`; an event exactly there fires on the next step.
    void reset(double at = 0);
    /// Moves by `delta` seconds (negative: backwards); appends the events passed to `events`.
    /// Returns true when a non-looping clip reached its end during this step.
    bool advance(const AnimationClip& clip, bool loop, double delta,
                 std::vector<const AnimationEvent*>& events);

private:
    void collect(const AnimationClip& clip, double from, double to,
                 std::vector<const AnimationEvent*>& events);
    bool fresh_ = true;
};

} // namespace engine
