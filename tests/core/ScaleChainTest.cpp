/*
 * Runs scale sequences on a test engine and compares the moments at which objects reach their end
 * scale with the durations of the steps. The fixture makes objects with a chosen starting scale,
 * and watch() then steps frames and notes first arrivals in real seconds. A test sets the time
 * scale and creates its objects first, starts the sequence next and watches last, since the frames
 * that move the sequence are stepped inside watch(). The clock stands still between frames, so
 * times taken from a start read just before the sequence compare directly with those from watch().
 */
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/transitions/PlayScaleChain.h"
#include "game/transitions/ScalePresets.h"
#include "support/TestEngine.h"

#include <map>
#include <vector>

namespace core_tests {
namespace {

using engine::GameObject;
using engine::Ref;

// 2.5 / 60 is about 0.042, so a step due at 0.25 passes when it is seen between about 0.208 and
// 0.292.
constexpr double kSlack = 2.5 / 60; // a step ends on a frame boundary

class ScaleChainTest : public testing_support::EngineTest {
protected:
    GameObject& element(const char* name, float scale = 0) {
        GameObject& o = world().create(name);
        o.transform().setLocalScale(engine::Vec3{scale, scale, scale});
        return o;
    }
    // Real time goes on at time scale 0, which lets the loop in watch() end there too.
    double now() { return engine().time().realtime; }

    /// Steps frames for `seconds`, noting when each object first reaches `end`.
    std::map<const GameObject*, double> watch(const std::vector<GameObject*>& objects, float end,
                                              double seconds) {
        // An object that does not arrive gets no entry. Reading it with [] then yields 0, which is
        // further than kSlack from the times expected here, so the check still fails.
        std::map<const GameObject*, double> reached;
        double start = now();
        while (now() - start < seconds) {
            frames(1);
            // The comparison is exact: a step has to finish by setting the end value itself, not
            // one close to it.
            for (GameObject* o : objects)
                if (!reached.count(o) && o->transform().localScale().x == end)
                    reached[o] = now() - start;
        }
        return reached;
    }
};

TEST_F(ScaleChainTest, ElementsPopInOneAfterAnotherOnRealTimeAtEveryTimeScale) {
    for (float scale : {1.0f, 0.0001f, 0.0f}) {
        SCOPED_TRACE(scale);
        restart();
        engine::Time::setTimeScale(scale);
        GameObject& a = element("Resume");
        GameObject& b = element("MainMenu");
        GameObject& c = element("Restart");
        // Stays -1 if the callback does not run, which cannot match an arrival time.
        double done = -1;
        engine::LogCapture log;
        double start = now();
        transitions::elementPopIn({a, b, c}, [&] { done = now() - start; });
        // No frame has been stepped yet, so the message has to be logged by the call itself.
        EXPECT_TRUE(log.contains(engine::LogLevel::Info, "HELLOOO"));
        auto reached = watch({&a, &b, &c}, 1, 1.5);
        EXPECT_NEAR(reached[&a], 0.25, kSlack);
        EXPECT_NEAR(reached[&b], 0.50, kSlack);
        EXPECT_NEAR(reached[&c], 0.75, kSlack);
        // The tiny tolerance demands that the callback runs in the very frame in which the last
        // element arrives.
        EXPECT_NEAR(done, reached[&c], 1e-9);
    }
}

TEST_F(ScaleChainTest, TheBodyPopInShowsThePanelAndGrowsItsFrameOnGameTime) {
    struct Case {
        float scale;
        double watchFor;
        double grownAt; // -1: not within the watch
    };
    // The growth takes 0.25 s of game time: at scale 0.0001 that is 0.25 / 0.0001 = 2500 real
    // seconds, and at 0 it does not advance.
    for (Case c : {Case{1, 1, 0.25}, Case{0.0001f, 2600, 2500}, Case{0, 30, -1}}) {
        SCOPED_TRACE(c.scale);
        restart();
        engine::Time::setTimeScale(c.scale);
        GameObject& panel = element("PausePannel", 1);
        GameObject& frame = world().create("Frame", &panel);
        frame.transform().setLocalScale(engine::Vec3{0, 0, 0});
        panel.SetActive(false);
        bool opened = false;
        transitions::bodyPopIn(panel, [&] { opened = true; });
        EXPECT_TRUE(panel.activeSelf());
        auto reached = watch({&frame}, 1, c.watchFor);
        if (c.grownAt < 0) {
            EXPECT_EQ(frame.transform().localScale().x, 0);
            EXPECT_FALSE(opened);
        } else {
            ASSERT_TRUE(reached.count(&frame));
            // Allows 2% on top of the slack: around 2500 that is 50 s, so the latest accepted
            // arrival, about 2550, still lies within the 2600 s watch.
            EXPECT_NEAR(reached[&frame], c.grownAt, c.grownAt * 0.02 + kSlack);
            EXPECT_TRUE(opened);
        }
    }
}

TEST_F(ScaleChainTest, TogetherModeCompletesWithTheLastListedStepAlone) {
    engine::Time::setTimeScale(0.0001f);
    GameObject& panel = element("panel", 1);
    GameObject& resume = element("Resume", 1);
    double done = -1;
    double start = now();
    // The panel takes longer but is listed first, so completion is due at 0.1 while the panel goes
    // on shrinking until 0.5.
    transitions::collapseTogether({{panel, 0.5f}, {resume, 0.1f}}, [&] { done = now() - start; });
    auto reached = watch({&panel, &resume}, 0, 0.75);
    EXPECT_NEAR(reached[&resume], 0.1, kSlack);
    EXPECT_NEAR(done, reached[&resume], 1e-9);
    EXPECT_NEAR(reached[&panel], 0.5, kSlack);
}

TEST_F(ScaleChainTest, ChainedCollapseShrinksInOrderWithItsOwnDurations) {
    GameObject& yes = element("Yes", 1);
    GameObject& no = element("No", 1);
    GameObject& pannel = element("Pannel", 1);
    bool closed = false;
    transitions::chainedCollapse({{yes, 0.1f}, {no, 0.25f}, {pannel, 0.1f}},
                                 engine::Ease::OutBounce, [&] { closed = true; });
    auto reached = watch({&yes, &no, &pannel}, 0, 0.75);
    // The durations add up: 0.1, then 0.1 + 0.25 = 0.35, then 0.35 + 0.1 = 0.45.
    EXPECT_NEAR(reached[&yes], 0.10, kSlack);
    EXPECT_NEAR(reached[&no], 0.35, kSlack);
    EXPECT_NEAR(reached[&pannel], 0.45, kSlack);
    EXPECT_TRUE(closed);
}

TEST_F(ScaleChainTest, AStepAlreadyAtItsEndStillTakesItsWholeDuration) {
    GameObject& shown = element("CoinImage", 1);
    GameObject& hidden = element("next", 0);
    transitions::elementPopIn({shown, hidden});
    auto reached = watch({&hidden}, 1, 1);
    EXPECT_NEAR(reached[&hidden], 0.5, kSlack);
}

TEST_F(ScaleChainTest, AMissingTargetStopsTheSequenceAtItsStep) {
    GameObject& first = element("first");
    GameObject& gone = element("gone");
    GameObject& last = element("last");
    Ref<GameObject> goneRef = gone;
    world().Destroy(gone);
    frames(1);
    bool done = false;
    engine::LogCapture log;
    transitions::elementPopIn({first, goneRef, last}, [&] { done = true; });
    auto reached = watch({&first, &last}, 1, 1.5);
    EXPECT_TRUE(reached.count(&first));
    EXPECT_FALSE(reached.count(&last));
    EXPECT_FALSE(done);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "MissingReferenceException"));

    // Together mode reaches the missing target during the call, so the caller gets the exception;
    // the chain above met it at a later step and logged it.
    EXPECT_THROW(PlayScaleChain({{goneRef, 1}}, ChainMode::Together),
                 engine::MissingReferenceError);
}

TEST_F(ScaleChainTest, OverlappingSequencesOnOneTargetLeaveTheLastEndingScale) {
    GameObject& target = element("target", 0.5f);
    PlayScaleChain({{target, 0, 0.5f}}, ChainMode::Chained);
    // Starts second but ends first, at 0.25 s; the first sequence runs until 0.5 s and so writes
    // the final scale, 0.
    PlayScaleChain({{target, 1, 0.25f}}, ChainMode::Chained);
    frames(60);
    EXPECT_EQ(target.transform().localScale().x, 0);
}

} // namespace
} // namespace core_tests
