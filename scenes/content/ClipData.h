#pragma once

#include "engine/math/Vec.h"

#include <string>
#include <utility>
#include <vector>

/// Animation clips as plain data: per named part, keyframes of local rotation and, where a key
/// says so, local position. The animator interpolates between keys and fires the events.
namespace content {

struct Keyframe {
    float time;
    engine::Quat rotation;
    engine::Vec3 position;
    bool hasPosition;
};

struct Track {
    std::string part;
    std::vector<Keyframe> keys; // sorted by time, all within [0, length]
};

struct ClipData {
    std::string name;
    float length;
    bool loop;
    std::vector<Track> tracks;
    /// (time in seconds, operation name) pairs; the operation is called when playback passes it.
    std::vector<std::pair<float, std::string>> events;
};

/// A rotation-only key from euler angles in degrees (x pitch, y yaw, z roll).
inline Keyframe rotationKey(float time, engine::Vec3 eulerDegrees) {
    return {time, engine::Quat::euler(eulerDegrees), {}, false};
}

/// A key with both rotation (euler degrees) and local position.
inline Keyframe poseKey(float time, engine::Vec3 eulerDegrees, engine::Vec3 position) {
    return {time, engine::Quat::euler(eulerDegrees), position, true};
}

} // namespace content
