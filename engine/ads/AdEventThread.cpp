/*
 * Hands batches of callbacks to one worker thread, started by the first non-empty batch, and
 * blocks the caller until they finish; busy_ marks a batch in progress and mutex_ guards the
 * hand-over.
 */
#include "engine/ads/AdEventThread.h"

#include "engine/log/Log.h"

#include <exception>

namespace engine::ads {

AdEventThread::~AdEventThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void AdEventThread::run(std::vector<Event> events) {
    if (events.empty())
        return;
    std::unique_lock lock(mutex_);
    if (!thread_.joinable())
        thread_ = std::thread([this] { loop(); });
    batch_ = std::move(events);
    busy_ = true;
    wake_.notify_all();
    finished_.wait(lock, [this] { return !busy_; });
}

void AdEventThread::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return busy_ || stopping_; });
        // A pending batch wins over stopping_, so work already handed over runs before the thread
        // exits.
        if (!busy_)
            return;
        std::vector<Event> events = std::move(batch_);
        batch_.clear();
        // Callbacks run without the lock; only the hand-over and the busy_ change need it.
        lock.unlock();
        for (const auto& event : events) {
            try {
                event();
            } catch (const std::exception& e) {
                Log::error("ad SDK callback failed: ", e.what());
            }
        }
        lock.lock();
        busy_ = false;
        finished_.notify_all();
    }
}

} // namespace engine::ads
