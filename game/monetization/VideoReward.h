#pragma once

#include "engine/core/Object.h"

/// What an ad network reports a rewarded video watched to its end to. The level controller
/// listens while a level runs; the networks know only this, never the listener's class.
class VideoReward {
public:
    virtual ~VideoReward() = default;
    /// The video was watched to its end: the reward is due.
    virtual void OnWatchVideoReward() = 0;

    /// Makes `reward` (owned by `owner`) the listener; a dead owner's entry is replaced.
    static void listen(const engine::Object& owner, VideoReward& reward);
    /// Hands a reward to the live listener; a MissingReferenceError naming "UIManager" when
    /// there is none.
    static void grant();
};
