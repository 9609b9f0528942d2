/*
 * Checks how a frame timer picks its way of timing and what it then reports. The first test feeds
 * made-up contexts to the choice. The second opens a real offscreen window, builds a timer for the
 * chosen source and for each one ranked below it, and drives begin, end and poll over several
 * frames. Times are handed in as plain numbers, so the fence result can be checked exactly.
 */
#include "frontend/gl/detail/GpuFrameTimer.h"

#include "frontend/platform/Window.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace frontend {
namespace {

using Source = GpuFrameTimer::Source;

TEST(GpuFrameTimerTest, ChoosesTimerQueriesThenFencesThenThePresentedFrame) {
    struct Case {
        GpuFrameTimer::Context context;
        Source source;
    };
    const Case cases[] = {
        {{true, 3, 0, true, false}, Source::TimerQuery},   // ES with the disjoint timer query
        {{true, 3, 2, false, false}, Source::Fence},       // ES 3 without it
        {{true, 2, 0, true, false}, Source::None},         // ES 2: neither queries nor fences
        {{false, 3, 3, false, false}, Source::TimerQuery}, // desktop core
        {{false, 3, 0, false, true}, Source::TimerQuery},  // desktop with the extension
        {{false, 3, 2, false, false}, Source::Fence},
        {{false, 2, 1, false, false}, Source::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GpuFrameTimer::choose(c.context), c.source)
            << (c.context.gles ? "ES " : "GL ") << c.context.major << "." << c.context.minor;
}

TEST(GpuFrameTimerTest, EverySourceThisContextHasReadsFinishedFrames) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    std::unique_ptr<Window> window = Window::create(WindowOptions::offscreenOf(64, 64), error);
    if (!window)
        GTEST_SKIP() << "No OpenGL ES 3.0 offscreen: " << error;
    const GpuFrameTimer::Context context = GpuFrameTimer::currentContext();
    const Source best = GpuFrameTimer::choose(context);
    for (Source source : {Source::TimerQuery, Source::Fence, Source::None}) {
        // The comparison relies on the enumerators running from TimerQuery through Fence to None:
        // with Fence as the best, only TimerQuery is skipped.
        if (source < best)
            continue; // the context lacks it
        GpuFrameTimer timer(source);
        EXPECT_FALSE(timer.latest()) << "nothing before a frame is done";
        double now = 1;
        // Two rounds of kSlots, so that the timer runs on past its first kSlots frames.
        for (int frame = 0; frame < GpuFrameTimer::kSlots * 2; ++frame) {
            timer.begin(now);
            glClearColor(0.1f, 0.2f, 0.3f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            timer.end(now + 0.004);
            // Waiting for the GPU here means the commands are complete by the poll. The poll comes
            // 16 ms after begin, yet the fence figure must be 4 ms, the span from begin to end.
            glFinish();
            now += 0.016;
            timer.poll(now);
        }
        if (source == Source::None) {
            EXPECT_FALSE(timer.latest()) << "no source, no figure";
            continue;
        }
        ASSERT_TRUE(timer.latest()) << GpuFrameTimer::describe(source);
        EXPECT_GE(*timer.latest(), 0);
        if (source == Source::Fence) {
            EXPECT_DOUBLE_EQ(*timer.latest(), 0.004)
                << "seen done at once: the frame's start to the end of its commands";
        }
    }
}

} // namespace
} // namespace frontend
