// The level timer's label on the virtual clock, and its two time-outs in a level.

#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/level/TimerScript.h"
#include "game/level/WatchVideoHandler.h"
#include "game/monetization/VideoReward.h"
#include "level/LevelFixture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// A starting time and the labels expected after the first and the second tick.
struct LabelCase {
    float start;
    const char* firstTick;
    const char* secondTick;
};

class TimerLabelTest : public testing_support::EngineTest,
                       public ::testing::WithParamInterface<LabelCase> {};

TEST_P(TimerLabelTest, ShowsTheSecondsLeftAfterEachTick) {
    const LabelCase c = GetParam();
    engine::GameObject& object = world().create("Timer");
    auto& timer = *object.AddComponent<TimerScript>();
    timer.text = object.AddComponent<engine::Text>();
    timer.timeLeft = c.start;
    // The first tick falls on the first frame, not a second later. A start of 126 therefore reads
    // 125 seconds, shown as 02:05, straight away.
    frames(1);
    EXPECT_EQ(timer.text->text, c.firstTick);
    EXPECT_TRUE(timer.clock);
    // A tick is a second of game time; the next starts on the frame after.
    advance(1.0 + 2 * kFrame);
    EXPECT_EQ(timer.text->text, c.secondTick);
}

// The rows aim at changes of digits: 601 goes from 10:00 to 09:59 and 61 from 01:00 to 00:59,
// which checks the zero padding and the carry between minutes and seconds.
INSTANTIATE_TEST_SUITE_P(Labels, TimerLabelTest,
                         ::testing::Values(LabelCase{126, "02:05", "02:04"},
                                           LabelCase{125, "02:04", "02:03"},
                                           LabelCase{601, "10:00", "09:59"},
                                           LabelCase{11, "00:10", "00:09"},
                                           LabelCase{61, "01:00", "00:59"}));

class TimerTest : public testing_support::EngineTest {};

TEST_F(TimerTest, AFractionalStartPassesZeroAndStops) {
    engine::GameObject& object = world().create("Timer");
    auto& timer = *object.AddComponent<TimerScript>();
    timer.text = object.AddComponent<engine::Text>();
    // The value goes 1.5, 0.5, -0.5 and then stops, because ticking ends once the time is no
    // longer above zero. It steps over exact zero, so the time-out isn't triggered.
    timer.timeLeft = 1.5f;
    engine::LogCapture log;
    advance(3.0);
    EXPECT_FLOAT_EQ(timer.timeLeft, -0.5f);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "no offer, no failure";
}

TEST_F(TimerTest, TheLastTenSecondsReadRedAndBeatEachTick) {
    engine::GameObject& object = world().create("Timer");
    auto& timer = *object.AddComponent<TimerScript>();
    timer.text = object.AddComponent<engine::Text>();
    const engine::Color calm = engine::Color::rgb(0xffffff);
    timer.text->color = calm;
    // Twelve is chosen so that the first tick lands on 11, just outside the red range, and the
    // second on 10, its first value.
    timer.timeLeft = 12;
    frames(1); // 00:11
    EXPECT_EQ(timer.text->color, calm);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    advance(1.0 + 2 * kFrame); // 00:10
    EXPECT_NE(timer.text->color, calm);
    EXPECT_GT(timer.text->color.r, 0.9f);
    EXPECT_LT(timer.text->color.g, 0.5f);
    EXPECT_GT(object.transform().localScale().x, 1.05f) << "it has just beaten";
    // Still inside the same second, so the label's scale has returned to 1 before the next tick
    // makes it beat again.
    advance(0.9);
    EXPECT_NEAR(object.transform().localScale().x, 1, 0.02f) << "and settled before the next";
    // A reward's new minute brings the calm colour back.
    timer.timeLeft = 61;
    advance(1.1);
    EXPECT_EQ(timer.text->color, calm);
}

class TimeOutTest : public level_tests::LevelTest {};

TEST_F(TimeOutTest, FirstTimeOutOffersTheVideoAndTheRewardGivesAMinute) {
    openLevel(2);
    // The starting frame already takes one second off, so the label reads 00:02 here. Two more
    // ticks bring it to zero.
    playWith(3);
    EXPECT_EQ(timer().text->text, "00:02");
    // Each tick takes a second of game time and up to a frame more.
    advance(2.1);
    EXPECT_EQ(timer().text->text, "00:00");
    EXPECT_FALSE(controller().WatchVideoPannel->activeSelf()) << "00:00 shows for a second";
    advance(1.0);
    EXPECT_TRUE(controller().WatchVideoPannel->activeSelf());
    // The offer stops both game time and sound, so the panel's own animation must run on real time
    // or it would never open.
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_FALSE(timer().check);
    advance(0.8);
    // Child 0 of the panel is its body, and the body's second child is one of the pieces that
    // scale in.
    engine::GameObject& body = controller().WatchVideoPannel->transform().GetChild(0);
    EXPECT_FLOAT_EQ(scale(body.transform().GetChild(1)), 1) << "opened on real time";

    VideoReward::grant();
    // Covers the offer's collapse, after which the reward takes effect and the game runs again.
    advance(0.85);
    EXPECT_FALSE(controller().WatchVideoPannel->activeSelf());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause());
    // Set to a full minute, whatever it read, and ticking again from the next frame.
    EXPECT_FLOAT_EQ(timer().timeLeft, 59);
    EXPECT_EQ(timer().text->text, "00:59");

    // The second time-out fails the level at once, with no second offer.
    timer().timeLeft = 1;
    advance(2.1);
    EXPECT_TRUE(controller().LevelFailedPannel->activeSelf());
    EXPECT_FALSE(controller().WatchVideoPannel->activeSelf());
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(TimeOutTest, AMinuteRewardedWhileTheFocusIsAwayStartsWhenItReturns) {
    openLevel(1);
    // A limit of 1 is used up by the first tick, so the clock stands at zero right away and the
    // offer comes about a second later.
    playWith(1);
    advance(2.8);
    ASSERT_TRUE(controller().WatchVideoPannel->activeSelf());
    // Focus is lost before the reward arrives, so closing the offer must not set the game running
    // behind the player's back.
    engine().application().setFocus(false);
    VideoReward::grant();
    VideoReward::grant(); // a second report while the offer closes changes nothing
    advance(3.0);
    EXPECT_FALSE(controller().WatchVideoPannel->activeSelf());
    // The offer is gone but the level is held at the paused scale, so the reward's 60 stays whole.
    // With the focus back, the scale returns to 1 and the next frame takes the first second.
    EXPECT_EQ(timeScale(), GameManager::kPausedTimeScale);
    EXPECT_FLOAT_EQ(timer().timeLeft, 60) << "no second begins while the level is held";
    engine().application().setFocus(true);
    EXPECT_EQ(timeScale(), 1);
    frames(1);
    EXPECT_FLOAT_EQ(timer().timeLeft, 59);
}

TEST_F(TimeOutTest, DecliningTheOfferFailsTheLevelAfterTheCollapse) {
    openLevel(1);
    playWith(1);
    advance(2.0);
    // A time scale of 0 shows that the offer is open; without it the handler fetched below would
    // belong to a panel not yet shown.
    ASSERT_EQ(timeScale(), 0);
    auto& offer = *controller().WatchVideoPannel->GetComponent<WatchVideoHandler>();
    // Lets the opening animation finish before the refusal, so the collapse is timed from a fully
    // open panel.
    advance(0.8);
    offer.NoThanksBtnClicked();
    // The two waits bracket the collapse: at 0.7 seconds the game is still frozen and no failure
    // shows, and by 0.85 the level has failed and time runs again.
    advance(0.7);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_FALSE(controller().LevelFailedPannel->activeSelf());
    advance(0.15);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(controller().LevelFailedPannel->activeSelf());
    EXPECT_FALSE(controller().WatchVideoPannel->activeSelf());
}

} // namespace
