/*
 * Tracks who holds each button and key and decides when a release may reach the engine's input
 * state. button() and key() go through latch(), which keeps the holders, and setLatch(), which
 * sends a change or defers it; pointer() follows the same rule by itself. frameDone() closes the
 * cycle, so it has to run after each engine frame or deferred releases and deltas stay in place.
 */
#include "frontend/input/InputFeed.h"

namespace frontend {

void InputFeed::feed(const Latches& latches, std::string_view name, bool held) {
    // The map's address tells buttons from keys, so callers must pass the member itself, not a
    // copy.
    if (&latches == &buttons_)
        input_.setButton(name, held);
    else
        input_.setKey(name, held);
}

void InputFeed::latch(Latches& latches, std::string_view name, bool held, int source) {
    auto it = latches.find(name);
    if (it == latches.end())
        it = latches.emplace(std::string(name), Latch{}).first;
    Latch& l = it->second;
    // Erasing first keeps a source listed once, so a repeated press still needs just one release.
    std::erase(l.holders, source);
    if (held)
        l.holders.push_back(source);
    setLatch(latches, name, l, !l.holders.empty());
}

void InputFeed::setLatch(Latches& latches, std::string_view name, Latch& l, bool held) {
    if (held == l.held)
        return;
    l.held = held;
    if (held) {
        l.seen = false;
        l.releasePending = false;
        feed(latches, name, true);
        return;
    }
    // A new press before the frame cancels this wait, and the two presses merge into one.
    if (!l.seen) {
        l.releasePending = true;
        return;
    }
    feed(latches, name, false);
}

void InputFeed::tapButton(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end())
        it = buttons_.emplace(std::string(name), Latch{}).first;
    if (!it->second.holders.empty())
        return; // held already: the press has been seen or will be
    setLatch(buttons_, name, it->second, true);
    setLatch(buttons_, name, it->second, false);
}

void InputFeed::addDelta(std::string_view name, float delta) {
    auto it = deltas_.find(name);
    if (it == deltas_.end())
        it = deltas_.emplace(std::string(name), 0.0f).first;
    it->second += delta;
    // The running sum is sent: deltas of 0.2 and 0.3 feed 0.5.
    input_.setAxis(name, it->second);
}

void InputFeed::pointer(engine::Vec2 canvasPoint, bool held) {
    pointerAt_ = canvasPoint;
    if (held != pointer_.held) {
        pointer_.held = held;
        if (held) {
            pointer_.seen = false;
            pointer_.releasePending = false;
        } else if (!pointer_.seen) {
            // The press stays fed for its one frame; the release follows after it.
            pointer_.releasePending = true;
            input_.setPointer(canvasPoint, true);
            return;
        }
    } else if (pointer_.releasePending) {
        // Moves during a deferred release still report the press.
        input_.setPointer(canvasPoint, true);
        return;
    }
    input_.setPointer(canvasPoint, held);
}

void InputFeed::frameDone() {
    for (Latches* latches : {&buttons_, &keys_})
        for (auto& [name, l] : *latches) {
            l.seen = true;
            if (l.releasePending) {
                l.releasePending = false;
                feed(*latches, name, false);
            }
        }
    pointer_.seen = true;
    if (pointer_.releasePending) {
        pointer_.releasePending = false;
        input_.setPointer(pointerAt_, false);
    }
    for (auto& [name, sum] : deltas_)
        if (sum != 0) {
            sum = 0;
            input_.setAxis(name, 0);
        }
}

// Holders are forgotten too, so a late key-up changes nothing.
void InputFeed::releaseAll() {
    for (Latches* latches : {&buttons_, &keys_})
        for (auto& [name, l] : *latches)
            l = Latch{};
    pointer_ = Latch{};
    for (auto& [name, sum] : deltas_)
        sum = 0;
    input_.releaseAll();
}

} // namespace frontend
