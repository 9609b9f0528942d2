#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {

// Keys at most this far apart (the cosine of half the turn between them: 30 degrees) are
// blended linearly and normalised, within a few hundredths of a degree of a slerp at a
// fraction of its cost; wider turns are slerped.
constexpr float kNearKeysCosine = 0.9659f;

Quat blendRotation(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d < kNearKeysCosine)
        return Quat::slerp(a, b, t);
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .normalized();
}

float share(const AnimationKeyframe& before, const AnimationKeyframe& after, float time) {
    const float span = after.time - before.time;
    return span > 0 ? std::clamp((time - before.time) / span, 0.0f, 1.0f) : 0;
}

/// The nearest key with a position at or before `from` and at or after `to`, by index.
void positionKeys(const std::vector<AnimationKeyframe>& keys, std::size_t from, std::size_t to,
                  const AnimationKeyframe*& before, const AnimationKeyframe*& after) {
    before = after = nullptr;
    for (std::size_t i = from + 1; i-- > 0;)
        if (keys[i].hasPosition) {
            before = &keys[i];
            break;
        }
    for (std::size_t i = to; i < keys.size(); ++i)
        if (keys[i].hasPosition) {
            after = &keys[i];
            break;
        }
    if (!before)
        before = after;
    if (!after)
        after = before;
}

} // namespace

TrackSample sampleTrack(const AnimationTrack& track, float time) {
    TrackSample s;
    const std::vector<AnimationKeyframe>& keys = track.keys;
    if (keys.empty())
        return s;
    // The first key after `time`; the pair around it (one key at either end).
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const AnimationKeyframe& k) { return t < k.time; });
    const std::size_t to = std::min(static_cast<std::size_t>(next - keys.begin()), keys.size() - 1);
    const std::size_t from =
        next == keys.begin() ? 0 : static_cast<std::size_t>(next - keys.begin()) - 1;
    const AnimationKeyframe& before = keys[from];
    const AnimationKeyframe& after = keys[to];
    s.rotation = blendRotation(before.rotation, after.rotation, share(before, after, time));
    // Position keys may be sparser than rotation keys: interpolate between those that have one.
    if (before.hasPosition && after.hasPosition) {
        s.position = lerp(before.position, after.position, share(before, after, time));
        s.hasPosition = true;
        return s;
    }
    const AnimationKeyframe *pb = nullptr, *pa = nullptr;
    positionKeys(keys, from, to, pb, pa);
    if (pb) {
        s.position = lerp(pb->position, pa->position, share(*pb, *pa, time));
        s.hasPosition = true;
    }
    return s;
}

} // namespace engine
