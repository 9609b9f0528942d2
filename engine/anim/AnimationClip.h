#pragma once

#include "engine/math/Vec.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A pose of one part at one moment: a local rotation and, when hasPosition, a local position.
struct AnimationKeyframe {
    float time = 0;
    Quat rotation;
    Vec3 position;
    bool hasPosition = false;
};

/// Keys for the child transform named `part` (found anywhere under the animated object; a
/// path "a/b" walks children; empty means the object itself). Keys are sorted by time.
struct AnimationTrack {
    std::string part;
    std::vector<AnimationKeyframe> keys;
};

/// An operation called by name on the animated object's components when playback passes
/// `time`.
struct AnimationEvent {
    float time = 0;
    std::string operation;
};

/// Animation data shared by every animator and clip player that plays it.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// A track's pose at `time` (clamped to its keys): rotation slerped, position lerped.
struct TrackSample {
    Quat rotation;
    Vec3 position;
    bool hasPosition = false;
};
TrackSample sampleTrack(const AnimationTrack& track, float time);

} // namespace engine
