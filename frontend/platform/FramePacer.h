#pragma once

namespace frontend {

/// Holds the frame rate to a cap (30 a second saves battery) on top of whatever vsync does:
/// each frame is due one period after the last, and a frame that ran late starts the count
/// afresh rather than rushing the next ones to catch up.
class FramePacer {
public:
    /// 0 frames a second: no cap.
    void setCap(int framesPerSecond);
    int cap() const { return cap_; }
    /// Seconds to wait at `now` (any steady clock) before the next frame starts.
    double waitBefore(double now);

private:
    int cap_ = 0;
    double due_ = -1;
};

} // namespace frontend
