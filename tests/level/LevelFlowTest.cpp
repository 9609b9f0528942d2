// The level controller over a slim level: starting play, the coin award, recording a won level
// and the pending level complete that the skip cancels.

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/level/FinishPannelHandler.h"
#include "game/level/GameOverHandler.h"
#include "game/level/LevelRecord.h"
#include "game/level/ObjectiveHandler.h"
#include "level/LevelFixture.h"
#include "scenes/play/LevelObjectives.h"

#include <gtest/gtest.h>

namespace {

using level_tests::LevelTest;

// The input component sits on the player object that the controller holds, so this works for
// whichever level is loaded.
InputControl& input(UIManager& c) {
    return *c.fpsMain->GetComponent<InputControl>();
}

TEST_F(LevelTest, LevelWaitsBehindTheObjectiveUntilOk) {
    openLevel(4);
    auto& objective = *ObjectiveHandler::Instance;
    EXPECT_EQ(timeScale(), 0);
    // Descriptions and kill totals are both indexed from zero, so level 4 is entry 3 in each.
    EXPECT_EQ(objective._text->text, objective.ObjectiveDescriptions.at(3));
    int kills = scenes::levels::killTotals().at(3);
    // The description must quote the same kill total that the counter uses; changing one table
    // without the other fails here.
    EXPECT_NE(objective._text->text.find(std::to_string(kills) + " zombies"), std::string::npos);
    EXPECT_TRUE(objective.OkButton->activeSelf());
    EXPECT_FALSE(controller().hud->activeSelf());
    EXPECT_FALSE(input(controller()).enabled());

    press("UIManager.ObjectPannelOKBtnClick");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(input(controller()).enabled());
    // OK restores time and input at once, but the timer waits until the objective panel has
    // closed. The quarter second below covers that closing.
    EXPECT_FALSE(controller().TimerObject->activeSelf());
    advance(0.25);
    EXPECT_FALSE(controller().ObjectivePannel->activeSelf());
    EXPECT_TRUE(controller().TimerObject->activeSelf());
    frames(1);
    // The timer's first frame hands over: intro gone, HUD and touch controls up.
    EXPECT_TRUE(controller().hud->activeSelf());
    EXPECT_TRUE(controller().cf->activeSelf());
    EXPECT_FALSE(controller().intro1->activeInHierarchy());
    int seconds = scenes::level::levelSeconds(kills);
    // The timer has already taken its first tick in the frame above, hence one second less than
    // the level's limit.
    EXPECT_FLOAT_EQ(timer().timeLeft, seconds - 1.0f) << "the level's own time limit";
}

TEST_F(LevelTest, TapShowsTheWholeObjectiveAndTheOkButton) {
    openLevel(4);
    auto& objective = *ObjectiveHandler::Instance;
    // Text and button are put back to their unrevealed state, so that only the tap can restore
    // them. Time is stopped behind the objective, so the tap has to work at a time scale of 0.
    objective._text->text.clear();
    objective.OkButton->SetActive(false);
    engine().input().setButton("Fire1", true);
    frames(1);
    EXPECT_EQ(objective._text->text, objective.ObjectiveDescriptions.at(3));
    EXPECT_TRUE(objective.OkButton->activeSelf());
}

TEST_F(LevelTest, SkipStartsPlayAndCancelsAPendingLevelComplete) {
    openLevel(1);
    controller().DelayLevelComplete();
    // Half a second leaves the level complete still pending, so the skip has something to cancel.
    advance(0.5);
    press("UIManager.Skip");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(controller().hud->activeSelf());
    EXPECT_FALSE(controller().intro10->activeSelf());
    EXPECT_FALSE(controller().ObjectivePannel->activeInHierarchy());
    EXPECT_TRUE(input(controller()).enabled());
    EXPECT_TRUE(controller().TimerObject->activeSelf());
    // Together with the earlier half second this makes two seconds, well past the delay after
    // which an uncancelled completion would have opened its panel.
    advance(1.5);
    EXPECT_FALSE(controller().LevelCompletePannel->activeSelf());
}

TEST_F(LevelTest, EachResultPanelPaysFiftyCoinsPerKillOnItsFirstFrame) {
    openLevel(1);
    playWith(120);
    data().Coins = 100;
    // Seven kills at fifty coins make 350, which takes the starting 100 to 450.
    EnemyHandler::instance->enemykiled = 7;
    controller().DelayLevelComplete();
    advance(1.0);
    EXPECT_TRUE(controller().LevelCompletePannel->activeSelf());
    // The panel opens during the advance, but it pays on its own first frame, so one more frame
    // guarantees that the coins are in.
    frames(1);
    EXPECT_EQ(data().Coins, 450);
    auto& finish = *controller().LevelCompletePannel->GetComponent<FinishPannelHandler>();
    EXPECT_EQ(finish.CoinText->text, "350");
    // The award is also written to the store at once, so coins won survive without a further save.
    EXPECT_NE(engine::PlayerPrefs::GetString("GameData").find("\"Coins\":450"), std::string::npos);

    // The win settled the attempt: a second win and a later failure open nothing more.
    controller().OnLevelCompletePannelShow();
    frames(1);
    EXPECT_EQ(data().Coins, 450);
    // A failure reported after the win must neither open its panel nor pay for the same seven
    // kills again.
    controller().OnLevelFailedPannelShow();
    frames(1);
    EXPECT_FALSE(controller().LevelFailedPannel->activeSelf());
    EXPECT_EQ(data().Coins, 450);

    // The next attempt, failed with no kill, pays nothing.
    engine().scenes().loadNow(level_tests::kSlimLevel);
    // The reload builds new panels and a new controller, so the attempt is open again, while the
    // coins live in the progress record and stay at 450.
    frames(1);
    playWith(120);
    // Set explicitly so the payment is computed from zero kills, giving a label of 0 and an
    // unchanged total.
    EnemyHandler::instance->enemykiled = 0;
    controller().OnLevelFailedPannelShow();
    frames(1);
    auto& over = *controller().LevelFailedPannel->GetComponent<GameOverHandler>();
    EXPECT_EQ(over.CoinText->text, "0");
    EXPECT_EQ(data().Coins, 450);
}

TEST_F(LevelTest, AWinNearTheCoinCapStopsAtTheCapAndIsSaved) {
    openLevel(1);
    playWith(120);
    // Only 20 coins fit below the cap while the win is worth 350, so the sum must be clamped
    // instead of added as it is.
    data().Coins = GameData::kMaxCoins - 20;
    EnemyHandler::instance->enemykiled = 7;
    controller().DelayLevelComplete();
    advance(1.0);
    frames(1);
    EXPECT_EQ(data().Coins, GameData::kMaxCoins) << "no wrap past the top";
    // The stored text has to hold the capped value too, not just the record in memory.
    EXPECT_NE(engine::PlayerPrefs::GetString("GameData")
                  .find("\"Coins\":" + std::to_string(GameData::kMaxCoins)),
              std::string::npos);
}

// One row of the win table: the progress before, the level won, the progress expected after, and
// whether that win should reach the store.
struct WinCase {
    int completedBefore;
    int level;
    int completedAfter;
    bool written;
};

class WinLevelTest : public LevelTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinLevelTest, RaisesAndSavesOnlyANewBest) {
    const WinCase c = GetParam();
    openLevel(c.level);
    data().LevelCompleted = c.completedBefore;
    // Every level already holds the best marks a win can earn, so only the level counts here.
    data().LevelStars.assign(GameData::kLevelCount, level_record::kMaxStars);
    // One second is a best time that no win here improves on. Without it, a faster time could
    // trigger a save and blur what the row is testing.
    data().LevelBestSeconds.assign(GameData::kLevelCount, 1);
    engine::LogCapture log;
    controller().OnLevelCompletePannelShow();
    EXPECT_EQ(data().LevelCompleted, c.completedAfter);
    // The key's mere presence shows that a write happened, and the save message must agree with
    // it.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("LevelReached"), c.written);
    EXPECT_EQ(log.contains("GameData saved to the store"), c.written);
    if (c.written) {
        // Read only when a write is expected, since in the other rows the key does not exist.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelReached"), c.level);
    }
    // The win hides the weapon and body whether or not progress was raised.
    EXPECT_FALSE(controller().fpsweapon->activeSelf());
    EXPECT_FALSE(controller().visiblBody->activeSelf());
}

// Covers the next level won (2 to 3), the current best repeated (3 stays 3), an old level replayed
// (5 stays 5), the first win ever (0 to 1) and the step to level 10. Only a level above the old
// best is written.
INSTANTIATE_TEST_SUITE_P(Progress, WinLevelTest,
                         ::testing::Values(WinCase{2, 3, 3, true}, WinCase{3, 3, 3, false},
                                           WinCase{5, 1, 5, false}, WinCase{0, 1, 1, true},
                                           WinCase{9, 10, 10, true}));

} // namespace
