/*
 * Keeps a single listener for watched videos: listen fills the slot only when it holds no live
 * entry, and grant calls that entry.
 */
#include "game/monetization/VideoReward.h"

#include "engine/core/Errors.h"

#include <memory>

namespace {
struct Listener {
    std::weak_ptr<engine::Life> owner;
    VideoReward* reward = nullptr;
};
Listener listener;

bool live() {
    // The raw reward pointer is followed only while its owner is alive.
    auto life = listener.owner.lock();
    return life && life->alive && listener.reward;
}
} // namespace

void VideoReward::listen(const engine::Object& owner, VideoReward& reward) {
    if (live())
        return;
    listener = {owner.life(), &reward};
}

void VideoReward::grant() {
    if (!live())
        throw engine::MissingReferenceError("UIManager");
    listener.reward->OnWatchVideoReward();
}
