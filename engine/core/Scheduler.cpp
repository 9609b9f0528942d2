/*
 * Resumes suspended coroutines when their waits end, and makes delayed or repeated calls to
 * component operations by name. An awaiter writes a wait into the promise while its routine
 * suspends; ready() tests that wait on later ticks, and resume() runs the routine on to its next
 * wait or its end. Game code running inside a tick may start or stop routines, so the ticks go by
 * index, work on copies, and leave ended entries in place with an empty handle until sweep()
 * erases them. Clock values come from the shared TimeState, which is only read here.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
Scheduler& scheduler() {
    return currentScheduler();
}
} // namespace

// The child runs to its first wait inside startChild(), before the parent's wait is written. An id
// of 0, given when the child could not start, matches no entry, so the parent simply goes on at a
// later frame's tick.
void Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineId id = scheduler().startChild(child);
    parent.promise().wait = {RoutineWait::Kind::Child, 0, scheduler().frame(), id};
}

// The deadline is absolute: a wait of 2 seconds begun at game time 5 stores 7, and the first later
// tick with game time at 7 or more resumes the routine.
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::GameTime, scheduler().gameTime() + seconds,
                        scheduler().frame(), 0};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::RealTime, scheduler().realTime() + seconds,
                        scheduler().frame(), 0};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::NextFrame, 0, scheduler().frame(), 0};
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::EndOfFrame, 0, scheduler().frame(), 0};
}

Scheduler::~Scheduler() {
    clear();
}

std::uint64_t Scheduler::frame() const {
    return time_.frameCount;
}
double Scheduler::gameTime() const {
    return time_.gameTime;
}
double Scheduler::realTime() const {
    return time_.realtime;
}

// Keeps a share of the owner's life record beside the raw pointer, so tickFrame() can tell that
// the owner is gone without touching it.
RoutineId Scheduler::add(Component& owner, Routine::Handle handle) {
    RoutineId id = nextId_++;
    entries_.push_back({id, handle, &owner, owner.life()});
    return id;
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    // release() has taken the handle from the Routine, so a refused start must destroy it here.
    // The 0 returned is no routine's id, as ids count up from 1.
    if (!owner.gameObject().activeInHierarchy()) {
        handle.destroy();
        Log::error("Coroutine couldn't be started because the the game object '", owner.name(),
                   "' is inactive!");
        return 0;
    }
    RoutineId id = add(owner, handle);
    // Run to the first wait now; the entry may move while it runs, so find it by id after.
    Entry first = entries_.back();
    // On false, resume() has already destroyed the coroutine, so the entry's handle is only
    // emptied; destroying it again would free the frame twice. The id is still returned, and
    // running() answers false for it.
    if (!resume(first)) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it != entries_.end()) {
            it->handle = {};
            dirty_ = true;
        }
    }
    return id;
}

// Called while the parent is being resumed, so running_ is the parent and its owner becomes the
// child's. Stopping all routines of that owner therefore ends both.
RoutineId Scheduler::startChild(Routine::Handle child) {
    Component* owner = running_ ? running_->owner : nullptr;
    if (!owner) {
        child.destroy();
        return 0;
    }
    return start(*owner, Routine::adopt(child));
}

bool Scheduler::resume(Entry& e) {
    // Calls nest: a parent that awaits a child starts the child from inside its own resume. The
    // outer routine and its stop flag are saved here and put back afterwards, so a stop asked for
    // by the child doesn't end the parent.
    Entry* previous = running_;
    bool previousStopped = runningStopped_;
    running_ = &e;
    runningStopped_ = false;
    Routine::Handle h = e.handle;
    // Cleared before running, because the awaiter reached during h.resume() fills it in again. A
    // wait left unset is never ready.
    h.promise().wait = {};
    h.resume();
    bool stopped = runningStopped_;
    running_ = previous;
    runningStopped_ = previousStopped;
    // A routine that stops itself is still executing at that moment, and a coroutine may be
    // destroyed only while suspended. stop() and stopAll() just raise the flag, and the handle is
    // destroyed here once control is back.
    if (stopped) {
        h.destroy();
        return false;
    }
    // The stored exception is rethrown only to read its message; it is logged under the owner and
    // goes no further, so the other routines still get their turn.
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
            World::reportError(*e.owner, "coroutine", ex.what());
        } catch (...) {
            World::reportError(*e.owner, "coroutine", "unknown error");
        }
        h.destroy();
        return false;
    }
    if (h.done()) {
        h.destroy();
        return false;
    }
    return true;
}

// An ended entry may stay in the list until the next sweep, so the handle is checked as well as
// the id.
bool Scheduler::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && e.handle; });
}

bool Scheduler::ready(const Entry& e, bool endOfFrame) const {
    const RoutineWait& w = e.handle.promise().wait;
    // There is no frame check here: a routine that began waiting earlier in this frame may resume
    // at its end. One that waits for the end of the frame again is not revisited by the same
    // tick's loop.
    if (endOfFrame)
        return w.kind == RoutineWait::Kind::EndOfFrame;
    // A wait made in frame 10 is first looked at in frame 11, even when its time is already up or
    // its child has already ended.
    if (w.frame >= time_.frameCount)
        return false; // never resume in the frame that suspended
    switch (w.kind) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::GameTime:
        return time_.gameTime >= w.until;
    case RoutineWait::Kind::RealTime:
        // The small margin lets a deadline count as reached when rounding puts the clock a hair
        // below it.
        return time_.realtime >= w.until - 1e-9;
    case RoutineWait::Kind::Child:
        return !running(w.child);
    default:
        return false;
    }
}

void Scheduler::finish(Entry& e) {
    if (e.handle)
        e.handle.destroy();
    e.handle = {};
    dirty_ = true;
}

// An id that is unknown or already ended changes nothing.
void Scheduler::stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e.id != id || !e.handle)
            continue;
        if (isRunning(e))
            runningStopped_ = true;
        else
            finish(e);
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e.owner != &owner || !e.handle)
            continue;
        if (isRunning(e))
            runningStopped_ = true;
        else
            finish(e);
    }
}

void Scheduler::tickFrame() {
    // Routines started during this loop are appended past count and wait for a later tick. Nothing
    // is erased before sweep(), so the indexes stay valid.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle)
            continue;
        if (!entries_[i].ownerLife->alive) {
            finish(entries_[i]);
            continue;
        }
        if (!ready(entries_[i], false))
            continue;
        // Runs on a copy, since a routine that starts another can make entries_ reallocate while
        // running_ still points at this entry.
        Entry e = entries_[i];
        if (!resume(e)) {
            entries_[i].handle = {};
            dirty_ = true;
        }
    }
    // Invocations due by now, each at most once a frame.
    const std::size_t invokeCount = invocations_.size();
    for (std::size_t i = 0; i < invokeCount; ++i) {
        Invocation& inv = invocations_[i];
        if (inv.cancelled || !inv.ownerLife->alive) {
            inv.cancelled = true;
            continue;
        }
        if (time_.gameTime < inv.due)
            continue;
        // The due time moves by the interval, not to the present, so late calls catch up one a
        // frame: due at 2.0 with interval 0.5 and game time 3.2, it runs once and is next due at
        // 2.5. An interval of 0 repeats too, and the minimum keeps due moving forward.
        if (inv.interval >= 0)
            inv.due += std::max(inv.interval, 1e-4f);
        else
            inv.cancelled = true;
        // Copied out first, because the operation may call invoke() and reallocate invocations_,
        // leaving inv dangling.
        Component* owner = inv.owner;
        std::string operation = inv.operation;
        owner->gameObject().world().guard(*owner, operation, [&] {
            if (!owner->call(operation))
                Log::error("Trying to Invoke method: ", owner->className(), ".", operation,
                           " couldn't be called.");
        });
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled; });
    sweep();
}

void Scheduler::tickEndOfFrame() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle || !ready(entries_[i], true))
            continue;
        Entry e = entries_[i];
        if (!resume(e)) {
            entries_[i].handle = {};
            dirty_ = true;
        }
    }
    sweep();
}

void Scheduler::sweep() {
    if (!dirty_)
        return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    dirty_ = false;
}

void Scheduler::invoke(Component& owner, std::string_view operation, float delay, float interval) {
    invocations_.push_back({&owner, owner.life(), std::string(operation),
                            time_.gameTime + std::max(delay, 0.0f), interval});
}

// Marks instead of erasing, since an operation may cancel from inside the loop in tickFrame(),
// which drops marked ones at its end. An empty operation name matches all of the owner's
// invocations.
void Scheduler::cancelInvoke(const Component& owner, std::string_view operation) {
    for (auto& inv : invocations_)
        if (inv.owner == &owner && (operation.empty() || inv.operation == operation))
            inv.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.owner == &owner &&
               (operation.empty() || inv.operation == operation);
    });
}

void Scheduler::clear() {
    for (auto& e : entries_)
        if (e.handle)
            e.handle.destroy();
    entries_.clear();
    invocations_.clear();
}

} // namespace engine
