#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TimeState;

/// Runs the timed sequences and the delayed or repeated invocations of every component.
class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    bool running(RoutineId id) const;
    std::size_t count() const { return entries_.size(); }

    void invoke(Component& owner, std::string_view operation, float delay, float interval);
    void cancelInvoke(const Component& owner, std::string_view operation);
    bool isInvoking(const Component& owner, std::string_view operation) const;

    /// After Update: routines waiting for the next frame or for time, and due invocations.
    void tickFrame();
    /// After drawing: routines waiting for the end of the frame.
    void tickEndOfFrame();
    void clear();

    // Used by the awaiters of the routine that is running now.
    std::uint64_t frame() const;
    double gameTime() const;
    double realTime() const;
    RoutineId startChild(Routine::Handle child);

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Component* owner;
        std::shared_ptr<Life> ownerLife;
    };
    struct Invocation {
        Component* owner;
        std::shared_ptr<Life> ownerLife;
        std::string operation;
        double due;
        float interval; // below 0: once
        bool cancelled = false;
    };

    RoutineId add(Component& owner, Routine::Handle handle);
    bool ready(const Entry& e, bool endOfFrame) const;
    bool isRunning(const Entry& e) const { return running_ && running_->id == e.id; }
    /// Resumes one routine; false when it has finished or failed.
    bool resume(Entry& e);
    void finish(Entry& e);
    void sweep();

    const TimeState& time_;
    std::vector<Entry> entries_;
    std::vector<Invocation> invocations_;
    RoutineId nextId_ = 1;
    Entry* running_ = nullptr;
    bool runningStopped_ = false; // the running routine asked to stop itself
    bool dirty_ = false;
};

/// The running engine's scheduler. Defined with the engine, in engine/runtime/.
Scheduler& currentScheduler();

} // namespace engine
