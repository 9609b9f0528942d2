#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::ads {

/// The SDKs' door back to the main thread: actions queued from any thread run in the next frame,
/// before Update. The queue keeps a shared reference, so one action object can be queued again
/// and again without being copied.
class MainThreadExecutor {
public:
    using Action = std::function<void()>;

    void ExecuteInUpdate(std::shared_ptr<const Action> action);
    /// Main thread: runs the actions queued so far, in order. An action that throws is logged and
    /// the rest still run.
    void drain();
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<const Action>> queue_;
};

} // namespace engine::ads
