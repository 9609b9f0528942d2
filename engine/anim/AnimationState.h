#pragma once

#include "engine/anim/AnimationClip.h"

#include <string>

namespace engine {

/// One clip of an Animation component: where it is, how fast it plays (negative: backwards)
/// and how much it counts in the pose.
struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    float time = 0;
    float speed = 1;
    float weight = 0;
    bool enabled = false;
    bool loop = false;

    float length() const { return clip ? clip->length : 0; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
};

} // namespace engine
