#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::ads {

/// The ad SDKs' own thread: their callbacks run on it, never on the main thread. The main thread
/// hands it a batch and waits until the batch has run, so what the callbacks changed is settled
/// before the frame goes on and runs on the virtual clock repeat exactly.
class AdEventThread {
public:
    using Event = std::function<void()>;

    AdEventThread() = default;
    ~AdEventThread();
    AdEventThread(const AdEventThread&) = delete;
    AdEventThread& operator=(const AdEventThread&) = delete;

    /// Runs the events in order on the SDK thread and returns when all have run. An event that
    /// throws is logged and the rest still run.
    void run(std::vector<Event> events);

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<Event> batch_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine::ads
