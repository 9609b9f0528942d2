/*
 * Collects actions under a lock and runs them as one batch when drained. An action queued while a
 * batch runs waits for the next drain.
 */
#include "engine/ads/MainThreadExecutor.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <exception>

namespace engine::ads {

void MainThreadExecutor::ExecuteInUpdate(std::shared_ptr<const Action> action) {
    if (!action || !*action)
        return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void MainThreadExecutor::drain() {
    std::vector<std::shared_ptr<const Action>> ready;
    {
        std::lock_guard lock(mutex_);
        // Emptying the queue here lets the actions run without the lock, so one may queue another
        // without deadlocking.
        ready.swap(queue_);
    }
    for (const auto& action : ready) {
        World::noteGameCall();
        try {
            (*action)();
        } catch (const std::exception& e) {
            Log::error("ad SDK action on the main thread failed: ", e.what());
        }
    }
}

void MainThreadExecutor::clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

} // namespace engine::ads
