#pragma once

#include <optional>

namespace frontend {

/// The 3D view's resolution under the automatic mode: it steps down while frames take longer
/// than their budget and back up while they leave room, never above the player's ceiling.
/// Fed with each presented frame's time (its work and the swap; not any wait for the display)
/// and, where the context can tell, the GPU's own time on a recent frame. At the floor with
/// frames still over budget, the rate falls back to a steady 30 a second rather than missing
/// every other refresh at random.
class DynamicResolution {
public:
    struct FrameTimes {
        double presented = 0;
        std::optional<double> gpu; // read a frame or two late; none without a timer or fence
    };

    static constexpr int kMinPercent = 50;
    static constexpr int kStepPercent = 10;
    /// Frames between two changes, so one change shows in the times before the next.
    static constexpr int kSettleFrames = 30;
    static constexpr double kOverBudget = 0.9; // share of the budget that counts as over it
    static constexpr double kRoomLeft = 0.6;   // share below which there is room to rise
    static constexpr double kSmoothing = 0.1;  // weight of the newest frame in the average
    static constexpr int kFloorFrameCap = 30;

    /// The seconds the scale goes by: the slower of the two. A GPU working frames behind the
    /// CPU shows its load there even when the swap does not wait for it; where the GPU's work
    /// is part of the presented frame (a software rasteriser), that frame is the slower.
    static double load(const FrameTimes& times);
    /// Takes one frame's times against the frame budget; returns the percent to draw at.
    int frame(const FrameTimes& times, double budgetSeconds, int ceilingPercent);
    int percent() const { return percent_; }
    /// Frames a second to hold the rate to: kFloorFrameCap after the floor, else 0 (no cap).
    int frameCap() const { return capped_ ? kFloorFrameCap : 0; }
    double averageSeconds() const { return average_; }

private:
    int percent_ = 100;
    double average_ = -1; // no frame yet
    int settle_ = 0;
    bool capped_ = false;
};

} // namespace frontend
