#pragma once

#include <chrono>

namespace engine {

/// Where frame times come from: the wall clock in the window, fixed steps elsewhere.
class Clock {
public:
    virtual ~Clock() = default;
    /// Real seconds since the previous call (the first call gives one frame's worth).
    virtual double nextFrame() = 0;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(int fps = 60) : step_(1.0 / fps) {}
    double nextFrame() override { return step_; }
    double step() const { return step_; }

private:
    double step_;
};

class WallClock : public Clock {
public:
    double nextFrame() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

} // namespace engine
