/*
 * Smooths the frame load into an average and moves the resolution by one step at a time, holding
 * still after a change until its cost can show.
 */
#include "frontend/world/DynamicResolution.h"

#include <algorithm>

namespace frontend {

double DynamicResolution::load(const FrameTimes& times) {
    return std::max(times.presented, times.gpu.value_or(0));
}

int DynamicResolution::frame(const FrameTimes& times, double budgetSeconds, int ceilingPercent) {
    const double seconds = load(times);
    // A negative average marks a fresh start, so that sample counts whole.
    average_ = average_ < 0 ? seconds : average_ + (seconds - average_) * kSmoothing;
    // A lowered ceiling takes effect even while settling.
    percent_ = std::min(percent_, ceilingPercent);
    if (settle_ > 0) {
        --settle_;
        return percent_;
    }
    int next = percent_;
    // With a 20 ms budget, above 18 ms steps down and below 12 ms steps up.
    if (average_ > budgetSeconds * kOverBudget) {
        if (percent_ == kMinPercent && !capped_) {
            capped_ = true;
            settle_ = kSettleFrames;
        }
        next = std::max(kMinPercent, percent_ - kStepPercent);
    } else if (average_ < budgetSeconds * kRoomLeft) {
        // Back to the display's rate first; the resolution rises once that holds.
        if (capped_) {
            capped_ = false;
            settle_ = kSettleFrames;
            return percent_;
        }
        next = std::min(ceilingPercent, percent_ + kStepPercent);
    }
    if (next != percent_) {
        percent_ = next;
        settle_ = kSettleFrames;
        // The old average describes the old resolution.
        average_ = -1;
    }
    return percent_;
}

} // namespace frontend
