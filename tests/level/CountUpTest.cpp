// The count-up form of the result panels on the virtual clock: the counting, the button fills
// and what a held touch does in each of its states.

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelCompleteHandler.h"
#include "game/level/levelFailedHandler.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::GameObject;

// From the start: 0.3 s before the score row, 0.3 s for its pop.
constexpr double kScoreCountStarts = 0.6;
// Slack added to waits so that a count or fill due at that moment has finished; it equals one
// count at 20 a second.
constexpr double kStep = 0.05;

// Builds a result panel by hand, with just the objects the count-up form uses. Tests start the
// count, advance the virtual clock to a chosen phase, and then read the labels, the button fills,
// the two touch flags and the captured log.
class CountUpTest : public testing_support::EngineTest {
protected:
    GameObject& object(const std::string& name) {
        GameObject& o = world().create(name);
        o.AddComponent<engine::RectTransform>();
        // Everything starts collapsed, so a scale above zero can only come from the panel's own
        // animation.
        o.transform().setLocalScale({0, 0, 0});
        return o;
    }
    engine::Image& button(const std::string& name) {
        auto* image = object(name).AddComponent<engine::Image>();
        image->type = engine::Image::Type::Filled;
        // Starts empty, so any fill seen later was made by the panel.
        image->fillAmount = 0;
        return *image;
    }
    engine::Text& label(const std::string& name, const std::string& text) {
        GameObject& o = object(name);
        // Hidden until the count shows it. The text is already set, because the panel reads its
        // target number from the label.
        o.SetActive(false);
        auto* t = o.AddComponent<engine::Text>();
        t->text = text;
        return *t;
    }

    // Serves both the complete and the failed panel, which share these fields. The frame at the
    // end lets the new components run once before a test starts the count.
    template <class Panel>
    Panel& make(const std::string& score, const std::string& cash) {
        auto& p = *world().create("Panel").AddComponent<Panel>();
        mainMenu = &button("MainMenuBtn");
        restart = &button("RestartBtn");
        p.MainMenuBtn = mainMenu->gameObject();
        p.RestartBtn = restart->gameObject();
        p.StatsPannel = object("StatsPannel");
        p.Score = object("Score");
        p.Score->SetActive(false);
        p.ScoreText = label("ScoreText", score);
        p.Cash = object("Cash");
        p.Cash->SetActive(false);
        p.CashText = label("CashText", cash);
        frames(1);
        return p;
    }
    // Only this panel has a next-level button. It is attached after make() has run its frame, and
    // `next` stays null in tests of the failed form.
    LevelCompleteHandler& complete(const std::string& score = "40",
                                   const std::string& cash = "200") {
        auto& p = make<LevelCompleteHandler>(score, cash);
        next = &button("NextLevelBtn");
        p.NextLevelBtn = next->gameObject();
        return p;
    }

    // Holds the pointer down at the centre of a 1280 by 720 screen for the given number of frames.
    // The release is set after the last of them, so the panel meets it in the next frame that
    // runs.
    void touch(int frameCount = 1) {
        engine().input().setPointer({640, 360}, true);
        frames(frameCount);
        engine().input().setPointer({640, 360}, false);
    }
    // The pair tells the phase: (false, false) before the count or after a reset, (true, false)
    // while the score counts, (true, true) while the cash counts untouched, and (false, true)
    // after a touch has skipped the count.
    static std::pair<bool, bool> state(const CountUpPanel& p) {
        return {p.isTouchActivate, p.isSecondTouchActive};
    }
    // Counts whole-line matches, so a longer line that merely contains the text is left out.
    int logCount(const std::string& text) const {
        int n = 0;
        for (const auto& line : log.lines())
            n += line.text == text;
        return n;
    }

    engine::LogCapture log;
    engine::Image* mainMenu = nullptr;
    engine::Image* restart = nullptr;
    engine::Image* next = nullptr;
};

TEST_F(CountUpTest, CountsScoreThenCashThenFillsTheButtons) {
    auto& p = complete();
    p.StartScoreAppearance();
    EXPECT_TRUE(log.contains("LEVEL COMPLETE SCRIPT ENTRY "));
    EXPECT_TRUE(log.contains("Temp Coins are 40"));
    EXPECT_TRUE(log.contains("Temp Cash are 200"));
    EXPECT_EQ(state(p), std::make_pair(false, false));

    // One second into the count at 20 a second gives about 20 of 40; the tolerance absorbs frame
    // rounding.
    advance(kScoreCountStarts + 1.0);
    EXPECT_EQ(state(p), std::make_pair(true, false));
    EXPECT_TRUE(p.ScoreText->gameObject().activeSelf());
    EXPECT_NEAR(std::stoi(p.ScoreText->text), 20, 2) << "20 a second";

    // The score needs 40 / 20 = 2 s in all, so this second wait completes it.
    advance(1.0 + kStep);
    EXPECT_EQ(p.ScoreText->text, "40");
    EXPECT_TRUE(log.contains("Times Loop Begun....... 40"));
    EXPECT_TRUE(log.contains("Score Appear"));
    // The running value is back at zero, so the cash counts up from nothing.
    EXPECT_EQ(p.TempVal, 0);

    // A 0.3 s pause, then 5 s at 20 a second, brings the cash to about 100 of 200.
    advance(0.3 + 5.0);
    EXPECT_EQ(state(p), std::make_pair(true, true));
    EXPECT_NEAR(std::stoi(p.CashText->text), 100, 2);
    EXPECT_EQ(mainMenu->fillAmount, 0);

    advance(5.0 + kStep);
    EXPECT_EQ(p.CashText->text, "200");
    // The buttons fill only once the cash is done, and all three are full within 0.75 s.
    advance(0.75 + kStep);
    EXPECT_FLOAT_EQ(mainMenu->fillAmount, 1);
    EXPECT_FLOAT_EQ(restart->fillAmount, 1);
    EXPECT_FLOAT_EQ(next->fillAmount, 1);
    EXPECT_TRUE(log.contains("Buttons Appeared "));
}

TEST_F(CountUpTest, TouchDuringTheScoreShowsBothNumbersAndFillsAtOnce) {
    auto& p = complete();
    p.StartScoreAppearance();
    // Half a second in, about 10 of the 40 have been counted.
    advance(kScoreCountStarts + 0.5);
    ASSERT_EQ(state(p), std::make_pair(true, false));

    touch();
    EXPECT_EQ(p.ScoreText->text, "40");
    EXPECT_EQ(p.CashText->text, "200");
    EXPECT_EQ(state(p), std::make_pair(false, true));
    // A single touched frame takes both steps: the first ends the score, the second ends the cash.
    EXPECT_EQ(logCount("Touch 1"), 1);
    EXPECT_EQ(logCount("Touch 2"), 1);
    EXPECT_FALSE(log.contains("Times Loop Begun")) << "a stopped count-up does not finish";
    // Three frames are enough to see the fill begin; the untouched cash count alone would take 10
    // s.
    frames(3);
    EXPECT_GT(mainMenu->fillAmount, 0);
}

TEST_F(CountUpTest, HeldTouchAfterASkipRepeatsTheCashStepEveryFrame) {
    auto& p = complete();
    p.StartScoreAppearance();
    advance(kScoreCountStarts + 0.5);
    touch(4);
    EXPECT_EQ(logCount("Touch 1"), 1);
    // The skip leaves the flags at (false, true), which still accepts a touch, so the cash step
    // runs in each of the 4 held frames while the score step runs once.
    EXPECT_EQ(logCount("Touch 2"), 4);
    EXPECT_EQ(state(p), std::make_pair(false, true));
}

TEST_F(CountUpTest, TouchChangesNothingBeforeTheCountOrDuringAnUntouchedCash) {
    auto& p = complete();
    touch();
    EXPECT_EQ(state(p), std::make_pair(false, false));
    EXPECT_EQ(p.ScoreText->text, "40");

    p.StartScoreAppearance();
    // 0.6 s of lead-in, 2 s of score, a 0.3 s pause and 1 s of cash: the cash stands near 20 of
    // 200.
    advance(kScoreCountStarts + 2.0 + 0.3 + 1.0);
    ASSERT_EQ(state(p), std::make_pair(true, true));
    std::string before = p.CashText->text;
    touch();
    EXPECT_EQ(state(p), std::make_pair(true, true));
    EXPECT_FALSE(log.contains("Touch"));
    // One frame may be too short to add a count, so an equal value passes as well.
    EXPECT_GE(std::stoi(p.CashText->text), std::stoi(before)) << "the count runs on";
    EXPECT_LT(std::stoi(p.CashText->text), 200);
}

TEST_F(CountUpTest, ZeroTakesOneStepAndReadsZero) {
    auto& p = complete("0", "0");
    p.StartScoreAppearance();
    // Leaves room for one count and two frames: a target of zero still goes through the loop once
    // before it ends.
    advance(kScoreCountStarts + kStep + 2 * kFrame);
    EXPECT_EQ(p.ScoreText->text, "0");
    EXPECT_TRUE(log.contains("Times Loop Begun....... 0"));
}

TEST_F(CountUpTest, ALabelThatIsNotANumberStopsTheStartButNotTheCount) {
    auto& p = complete("forty", "200");
    // The guard turns the exception into an error line in the log, so the test can go on and look
    // at the panel.
    engine().world().guard(p, "test", [&] { p.StartScoreAppearance(); });
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "FormatException"));
    EXPECT_FALSE(log.contains("Temp Coins are"));
    advance(kScoreCountStarts + kStep + 2 * kFrame);
    // The count is under way although the start broke off, with a target that is still zero.
    EXPECT_TRUE(p.isTouchActivate);
    EXPECT_EQ(p.ScoreText->text, "0") << "counts with the values held before";
}

TEST_F(CountUpTest, FailedFormFillsTwoButtonsAndSaysNothingAfter) {
    auto& p = make<levelFailedHandler>("40", "200");
    p.StartScoreAppearance();
    EXPECT_TRUE(log.contains("LEVEL Failed SCRIPT ENTRY "));
    advance(kScoreCountStarts + 0.5);
    touch();
    // After the touch both buttons are full within 0.45 s, with no wait for the rest of the count.
    advance(0.45 + kStep);
    EXPECT_FLOAT_EQ(mainMenu->fillAmount, 1);
    EXPECT_FLOAT_EQ(restart->fillAmount, 1);
    // Gives the closing log line of the other form time to appear, so that its absence means
    // something.
    advance(0.5);
    EXPECT_FALSE(log.contains("Buttons Appeared "));
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));
}

TEST_F(CountUpTest, ResetPositionsCollapsesAndClearsTheState) {
    auto& p = complete();
    p.StartScoreAppearance();
    advance(kScoreCountStarts + 0.5);
    // Kept to show that a reset clears the targets and flags but leaves the running value where
    // the count stopped.
    int shown = p.TempVal;
    p.ResetPositions();
    frames(1);
    EXPECT_EQ(state(p), std::make_pair(false, false));
    EXPECT_EQ(p.tempScore, 0);
    EXPECT_EQ(p.tempCash, 0);
    EXPECT_EQ(p.TempVal, shown);
    EXPECT_EQ(p.Score->transform().localScale().x, 0);
    EXPECT_EQ(p.StatsPannel->transform().localScale().x, 0);
}

} // namespace
