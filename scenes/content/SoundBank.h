#pragma once

#include "engine/audio/AudioClip.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace content {

/// Clips made on a worker thread, so that nothing waits on their synthesis: each clip exists
/// from the start with its final length (what the game's timing reads), and its samples follow
/// one clip after another in the recipes' order. The worker runs at the lowest priority, so on
/// a single core it takes the time the frames leave over.
class SoundBank {
public:
    struct Recipe {
        std::string name;
        size_t frames = 0;
        /// Exactly `frames` samples; the same every time.
        std::function<std::vector<float>()> render;
    };

    explicit SoundBank(std::vector<Recipe> recipes);
    /// Lets the clip in hand finish, makes no more and waits for the worker.
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    size_t size() const { return clips_.size(); }
    engine::ClipPtr clip(size_t index) const { return clips_.at(index); }

private:
    void run();

    std::vector<Recipe> recipes_;
    std::vector<std::shared_ptr<engine::AudioClip>> clips_;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

} // namespace content
