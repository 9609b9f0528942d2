#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {

/// Position of the key pair around `time` for a position or rotation channel.
template <class HasChannel>
TrackSample blend(const std::vector<AnimationKeyframe>& keys, float time, HasChannel has) {
    const AnimationKeyframe* before = nullptr;
    const AnimationKeyframe* after = nullptr;
    for (const AnimationKeyframe& k : keys) {
        if (!has(k))
            continue;
        if (k.time <= time)
            before = &k;
        if (k.time >= time && !after)
            after = &k;
    }
    if (!before)
        before = after;
    if (!after)
        after = before;
    TrackSample s;
    if (!before)
        return s;
    const float span = after->time - before->time;
    const float t = span > 0 ? (time - before->time) / span : 0;
    s.rotation = Quat::slerp(before->rotation, after->rotation, t);
    s.position = lerp(before->position, after->position, t);
    s.hasPosition = before->hasPosition;
    return s;
}

} // namespace

TrackSample sampleTrack(const AnimationTrack& track, float time) {
    TrackSample s = blend(track.keys, time, [](const AnimationKeyframe&) { return true; });
    // Position keys may be sparser than rotation keys: interpolate between those that have one.
    TrackSample p =
        blend(track.keys, time, [](const AnimationKeyframe& k) { return k.hasPosition; });
    s.position = p.position;
    s.hasPosition = p.hasPosition;
    return s;
}

} // namespace engine
