/*
 * Runs RedrawGate through scripted sequences of frames and checks, frame by frame, whether it asks
 * for a draw and how long the loop may then sleep. For each frame the test calls invalidate() if
 * the system exposed the window, then shouldDraw(), then idleWait(), whose answer belongs to the
 * frame just decided. The gate remembers earlier frames, so the order inside a case matters.
 */
#include "frontend/platform/RedrawGate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace frontend {
namespace {

using Screen = RedrawGate::Screen;
using std::chrono::milliseconds;

struct Frame {
    Screen screen;
    std::uint64_t picture; // what a held screen's key would be
    bool expose;           // the system asks for a redraw before this frame
    // Expected results: `drawn` from shouldDraw(), `wait` from idleWait() right after it.
    bool drawn;
    milliseconds wait;
};

constexpr milliseconds kNone{0};
constexpr milliseconds kIdle = RedrawGate::kIdleWake;

TEST(RedrawGate, DrawsEveryMovingFrameAndAHeldOneOnlyWhenItsPictureChanges) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    // A held frame that draws expects no wait, so an animation keeps its rate: keys 1, 2, 2 give
    // draw, draw, sleep. An unwatched frame expects kIdle even when an expose makes it draw.
    for (const Case& c : {
             Case{"play draws every frame and never sleeps",
                  {{Screen::Moving, 0, false, true, kNone},
                   {Screen::Moving, 0, false, true, kNone}}},
             Case{"a pause's animation draws at the full rate, then nothing until it changes",
                  {{Screen::Moving, 0, false, true, kNone},
                   {Screen::Held, 1, false, true, kNone},
                   {Screen::Held, 2, false, true, kNone},
                   {Screen::Held, 2, false, false, kIdle},
                   {Screen::Held, 2, false, false, kIdle},
                   {Screen::Held, 3, false, true, kNone},
                   {Screen::Held, 3, false, false, kIdle}}},
             Case{"an exposed window draws its still picture again",
                  {{Screen::Held, 5, false, true, kNone},
                   {Screen::Held, 5, false, false, kIdle},
                   {Screen::Held, 5, true, true, kNone},
                   {Screen::Held, 5, false, false, kIdle}}},
             Case{"unwatched draws nothing and sleeps, unless the system asks",
                  {{Screen::Moving, 0, false, true, kNone},
                   {Screen::Unwatched, 0, false, false, kIdle},
                   {Screen::Unwatched, 0, false, false, kIdle},
                   {Screen::Unwatched, 0, true, true, kIdle},
                   {Screen::Unwatched, 0, false, false, kIdle}}},
             Case{"back in view, a held screen draws what it shows at once",
                  {{Screen::Held, 7, false, true, kNone},
                   {Screen::Unwatched, 7, false, false, kIdle},
                   {Screen::Held, 7, false, true, kNone},
                   {Screen::Held, 7, false, false, kIdle}}},
             Case{"the first frame draws even when held", {{Screen::Held, 9, false, true, kNone}}},
         }) {
        SCOPED_TRACE(c.name);
        // A fresh gate for each case, so no remembered picture carries over from the case before.
        RedrawGate gate;
        int index = 0;
        for (const Frame& f : c.frames) {
            SCOPED_TRACE("frame " + std::to_string(index++));
            if (f.expose)
                gate.invalidate();
            int asked = 0;
            bool drawn = gate.shouldDraw(f.screen, [&] {
                ++asked;
                return f.picture;
            });
            EXPECT_EQ(drawn, f.drawn);
            EXPECT_EQ(gate.idleWait(), f.wait);
            // A held screen is asked for its key exactly once, even when an expose already forces
            // the draw; the other screens are not asked at all.
            EXPECT_EQ(asked, f.screen == Screen::Held ? 1 : 0) << "the key costs a layout";
        }
    }
}

} // namespace
} // namespace frontend
