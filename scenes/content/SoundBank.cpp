/*
 * Promises each clip at its full length, then renders the recipes in order on one background
 * thread. If that thread can't be started, the constructor renders them itself. The destructor
 * raises a flag that the loop reads between clips.
 */
#include "scenes/content/SoundBank.h"

#include "engine/log/Log.h"

#include <system_error>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace content {

namespace {

constexpr int kLowestPriority = 19; // the nice value of a background job

void lowerPriority() {
#if defined(__linux__)
    // On Linux a thread has a nice value of its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
#endif
}

} // namespace

SoundBank::SoundBank(std::vector<Recipe> recipes) : recipes_(std::move(recipes)) {
    for (const Recipe& r : recipes_)
        clips_.push_back(engine::AudioClip::promise(r.name, r.frames));
    try {
        // Started last, once clips_ has stopped growing, because run() reads the vector without a
        // lock.
        worker_ = std::thread([this] {
            lowerPriority();
            run();
        });
    } catch (const std::system_error& e) {
        engine::Log::warning("Sounds: no worker thread (", e.what(), "); made now instead");
        run();
    }
}

SoundBank::~SoundBank() {
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
}

void SoundBank::run() {
    for (size_t i = 0; i < recipes_.size() && !stop_; ++i)
        clips_[i]->deliver(recipes_[i].render());
}

} // namespace content
