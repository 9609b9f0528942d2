/*
 * Checks the two parts that keep frames on time: the resolution scale, which falls and rises with
 * the measured load, and the pacer, which tells how long to wait before a frame. No real clock or
 * GPU is involved: the tests pass in made-up work times and timestamps, so the results repeat
 * exactly. Each test builds its own object and relies on the state that earlier calls left in it,
 * so the order of the calls matters.
 */
#include "frontend/platform/FramePacer.h"
#include "frontend/world/DynamicResolution.h"

#include <gtest/gtest.h>

using frontend::DynamicResolution;
using frontend::FramePacer;

namespace {

constexpr double kBudget = 1.0 / 60;

/// Feeds `frames` frames of the same work time; returns the last percent.
int feed(DynamicResolution& d, int frames, double work, int ceiling = 100) {
    int percent = d.percent();
    for (int i = 0; i < frames; ++i)
        percent = d.frame({work, std::nullopt}, kBudget, ceiling);
    return percent;
}

TEST(DynamicResolutionTest, StepsDownUnderLoadAndBackUpWithRoomWithinItsBounds) {
    DynamicResolution d;
    EXPECT_EQ(feed(d, 1, kBudget * 1.5), 90) << "one step at once when over budget";
    EXPECT_EQ(feed(d, DynamicResolution::kSettleFrames, kBudget * 1.5), 90)
        << "then it waits for the change to show";
    EXPECT_EQ(feed(d, 400, kBudget * 1.5), DynamicResolution::kMinPercent) << "never below 50";
    EXPECT_EQ(feed(d, 400, kBudget * 0.75), DynamicResolution::kMinPercent)
        << "a frame near its budget is no room to rise";
    EXPECT_EQ(feed(d, 400, kBudget * 0.3), 100) << "plenty of room climbs back to full";
    // The scale stands at 100 here, so the light load shows that lowering the ceiling to 70 also
    // pulls down a scale already above it.
    EXPECT_EQ(feed(d, 400, kBudget * 0.3, 70), 70) << "never above the player's ceiling";
}

TEST(DynamicResolutionTest, OneSlowFrameAmongFastOnesDoesNotDropTheScale) {
    DynamicResolution d;
    feed(d, 100, kBudget * 0.7);
    // One frame of 1.5 budgets drops a new object to 90, yet after 100 quick frames one of 2.5
    // budgets changes nothing: the decision rests on recent frames, not on the last one alone.
    EXPECT_EQ(d.frame({kBudget * 2.5, std::nullopt}, kBudget, 100), 100);
    EXPECT_EQ(feed(d, 5, kBudget * 0.7), 100);
}

TEST(DynamicResolutionTest, AtItsFloorFallsBackToThirtyAFrameAndReturnsWithRoom) {
    DynamicResolution d;
    feed(d, 1, kBudget * 1.5);
    EXPECT_EQ(d.frameCap(), 0) << "no cap above the floor";
    feed(d, 400, kBudget * 1.5);
    ASSERT_EQ(d.percent(), DynamicResolution::kMinPercent);
    EXPECT_EQ(d.frameCap(), DynamicResolution::kFloorFrameCap) << "still over at the floor";
    EXPECT_EQ(feed(d, 400, kBudget * 0.75), DynamicResolution::kMinPercent);
    EXPECT_EQ(d.frameCap(), DynamicResolution::kFloorFrameCap) << "near the budget: holds 30";
    // The run is kept this short because the cap has to lift while the percent is still at the
    // floor; many more light frames would start the climb and break the check on the percent.
    feed(d, DynamicResolution::kSettleFrames + 2, kBudget * 0.3);
    EXPECT_EQ(d.frameCap(), 0) << "room again: the display's rate first";
    EXPECT_EQ(d.percent(), DynamicResolution::kMinPercent);
    EXPECT_EQ(feed(d, 400, kBudget * 0.3), 100) << "then the resolution climbs";
    EXPECT_EQ(d.frameCap(), 0);
}

/// Feeds `frames` frames whose presented time fits the budget but whose GPU time is `gpu`.
int feedGpu(DynamicResolution& d, int frames, double gpu) {
    int percent = d.percent();
    for (int i = 0; i < frames; ++i)
        percent = d.frame({kBudget * 0.3, gpu}, kBudget, 100);
    return percent;
}

TEST(DynamicResolutionTest, FollowsTheGpuWhenItLagsBehindQuickPresentedFrames) {
    DynamicResolution d;
    EXPECT_EQ(feedGpu(d, 400, kBudget * 1.5), DynamicResolution::kMinPercent)
        << "a busy GPU steps the scale down though the swap never waited for it";
    EXPECT_EQ(d.frameCap(), DynamicResolution::kFloorFrameCap) << "and over budget at the floor";
    EXPECT_EQ(feedGpu(d, 400, kBudget * 0.75), DynamicResolution::kMinPercent)
        << "a GPU near its budget is no room to rise";
    EXPECT_EQ(feedGpu(d, 400, kBudget * 0.2), 100) << "a GPU with room climbs back";
    EXPECT_EQ(d.frameCap(), 0);
}

TEST(DynamicResolutionTest, GoesByTheSlowerOfThePresentedFrameAndTheGpu) {
    struct Case {
        double presented;
        std::optional<double> gpu;
        double load;
    };
    const Case cases[] = {
        {0.010, std::nullopt, 0.010}, // no timer: the presented frame alone
        {0.010, 0.004, 0.010},        // the GPU's work inside the frame (a software rasteriser)
        {0.004, 0.020, 0.020},        // a GPU frames behind a quick CPU
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DynamicResolution::load({c.presented, c.gpu}), c.load)
            << c.presented << " presented";
    DynamicResolution d;
    // The slower of 0.3 and 1.5 budgets is 1.5, so the very first frame already steps down.
    EXPECT_EQ(d.frame({kBudget * 0.3, kBudget * 1.5}, kBudget, 100), 90);
}

TEST(FramePacerTest, HoldsTheCapWithoutCatchingUpAfterALateFrame) {
    FramePacer pacer;
    EXPECT_EQ(pacer.waitBefore(0), 0) << "no cap: never waits";
    EXPECT_EQ(pacer.waitBefore(0.001), 0);

    pacer.setCap(30);
    const double period = 1.0 / 30;
    EXPECT_EQ(pacer.waitBefore(1.0), 0) << "the first frame starts the count";
    EXPECT_NEAR(pacer.waitBefore(1.010), period - 0.010, 1e-9);
    // The next frame is due at 1.0667, one period after the previous due time of 1.0333 and not
    // after the call at 1.010, so at 1.0383 the wait is 0.0283.
    EXPECT_NEAR(pacer.waitBefore(1.0 + period + 0.005), period - 0.005, 1e-9);
    // A frame that ran long starts afresh: no burst of short frames after it.
    EXPECT_EQ(pacer.waitBefore(1.5), 0);
    // The count began again at 1.5, so the next frame is due at 1.5333 and 0.0233 is left; on the
    // old schedule that time would have long passed and the wait would be zero.
    EXPECT_NEAR(pacer.waitBefore(1.51), period - 0.01, 1e-9);

    pacer.setCap(0);
    EXPECT_EQ(pacer.waitBefore(1.52), 0);
}

} // namespace
