/*
 * Starts coroutines on a component in a test world and checks when they resume and what ends them.
 * The coroutines append readings to one vector, so the number of readings shows how far a body got
 * and their differences show how long it was suspended. A body runs to its first wait inside
 * StartCoroutine, so the first reading exists before a frame is stepped.
 */
#include "engine/time/Routine.h"

#include "engine/core/Scheduler.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

class Sequencer : public Component {
public:
    static constexpr const char* kTypeName = "Sequencer";
    static void reflect(TypeBuilder<Sequencer>& t) {
        t.extends<Component>().op("Run", &Sequencer::Run);
    }

    std::vector<double> stamps; // real time at each step
    bool realClock = false;
    float wait = 0.25f;

    Routine Run() {
        stamps.push_back(Time::realtimeSinceStartup());
        if (realClock)
            co_await WaitForSecondsRealtime{wait};
        else
            co_await WaitForSeconds{wait};
        stamps.push_back(Time::realtimeSinceStartup());
    }
    Routine Nested() {
        co_await Run();
        stamps.push_back(-1);
    }
    // Has one resume more than it has gaps between stamps: the third resume finds i == 3 and ends
    // the body.
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            stamps.push_back(static_cast<double>(Time::frameCount()));
            co_await NextFrame{};
        }
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    // Creates the component on first use and steps one frame before handing it out. Later calls
    // return the same one, so its stamps add up over a test.
    Sequencer& seq() {
        if (!seq_) {
            seq_ = world().create("seq").AddComponent<Sequencer>();
            frames(1);
        }
        return *seq_;
    }
    Sequencer* seq_ = nullptr;
};

struct WaitCase {
    float timeScale;
    bool realClock;
    double expectedSeconds; // real seconds the 0.25 s wait lasts; < 0: never ends
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, WaitsOnItsClock) {
    const WaitCase c = GetParam();
    Sequencer& s = seq();
    s.realClock = c.realClock;
    Time::setTimeScale(c.timeScale);
    s.StartCoroutine(s.Run());
    // An endless wait gets 10 s to prove that it stays suspended; the others get one second of
    // slack.
    double horizon = c.expectedSeconds > 0 ? c.expectedSeconds + 1 : 10;
    // Coarse frames (below the frame-time cap) for the long cases: 2,500 s at 60 fps is slow.
    double frame = horizon > 100 ? 0.25 : 1.0 / 60;
    for (double t = 0; t < horizon && s.stamps.size() < 2; t += frame)
        engine().step(frame);
    if (c.expectedSeconds < 0) {
        EXPECT_EQ(s.stamps.size(), 1u);
        return;
    }
    ASSERT_EQ(s.stamps.size(), 2u);
    // A wait can end only on a frame, so it may overshoot by up to one frame. At time scale 0.0001
    // the 0.25 s wait takes 0.25 / 0.0001 = 2500 real seconds.
    EXPECT_NEAR(s.stamps[1] - s.stamps[0], c.expectedSeconds, frame + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineWaitTest,
                         ::testing::Values(WaitCase{1, false, 0.25}, WaitCase{0.0001f, false, 2500},
                                           WaitCase{0, false, -1}, WaitCase{1, true, 0.25},
                                           WaitCase{0.0001f, true, 0.25}, WaitCase{0, true, 0.25}));

TEST_F(RoutineTest, NextFrameResumesOnceAFrame) {
    Sequencer& s = seq();
    s.StartCoroutine(s.Frames());
    frames(3);
    ASSERT_EQ(s.stamps.size(), 3u);
    EXPECT_EQ(s.stamps[1] - s.stamps[0], 1);
    EXPECT_EQ(s.stamps[2] - s.stamps[1], 1);
}

TEST_F(RoutineTest, ANestedRoutineResumesItsParent) {
    Sequencer& s = seq();
    s.StartCoroutine(s.Nested());
    advance(0.4);
    ASSERT_EQ(s.stamps.size(), 3u);
    EXPECT_EQ(s.stamps[2], -1);
}

// The stamp counts are cumulative. Deactivation leaves the first run at one stamp, and
// reactivation must not revive it: the stopped second run adds its own opening stamp, giving 2,
// not 3.
TEST_F(RoutineTest, RoutinesEndWithDeactivationDestructionOrStop) {
    Sequencer& s = seq();
    s.StartCoroutine(s.Run());
    s.gameObject().SetActive(false);
    advance(0.5);
    EXPECT_EQ(s.stamps.size(), 1u);

    s.gameObject().SetActive(true);
    RoutineId id = s.StartCoroutine(s.Run());
    s.StopCoroutine(id);
    advance(0.5);
    EXPECT_EQ(s.stamps.size(), 2u);

    s.StartCoroutine(s.Run());
    world().Destroy(s.gameObject());
    advance(0.5);
    EXPECT_EQ(engine().scheduler().count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsAnError) {
    LogCapture log;
    Sequencer& s = seq();
    s.gameObject().SetActive(false);
    // An id of 0 means that no routine was started.
    EXPECT_EQ(s.StartCoroutine(s.Run()), 0u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "inactive"));
}

} // namespace
