// The autopilot in levels that go wrong, in-process on the virtual clock: a player who cannot
// shoot and runs out of time watches the video for the extra minute, and one who is struck
// down tries again. The test sets up the trouble; the autopilot sees it only on screen.

#include "app/autopilot/Autopilot.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameManager.h"
#include "game/level/GamePlayHandler.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using app::autopilot::Autopilot;

class AutopilotPanels : public testing_support::EngineTest {
protected:
    /// Level 1 opened the way the route opens it, with the interstitials off so that the
    /// level's clock is the level flow's own.
    void openLevelOne() {
        scenes::registerScenes(engine().scenes().registry);
        engine().scenes().loadNow(scenes::kStartupScene);
        frames(1);
        GameManager& game = *GameManager::Instance;
        game.MData->LevelCompleteInterstitial = false;
        game.MData->LevelFailInterstitial = false;
        game.SelectedLevel = 1;
        engine().scenes().loadNow("PlayScene");
        frames(2);
    }

    /// The weapon in hand, emptied: no round in it and none to load.
    void emptyTheGun() {
        WeaponBehavior* gun = world().FindObjectOfType<PlayerWeapons>()->current();
        ASSERT_NE(gun, nullptr);
        gun->bulletsLeft = 0;
        gun->ammo = 0;
    }

    std::string play(int levels) {
        std::ostringstream out;
        {
            app::autopilot::EventLog log(out);
            Autopilot::Settings settings;
            settings.levels = levels;
            exitCode_ = Autopilot(engine(), settings, log).run();
        }
        return out.str();
    }

    int exitCode_ = -1;
};

TEST_F(AutopilotPanels, OutOfTimeItWatchesTheVideoAndPlaysTheExtraMinute) {
    openLevelOne();
    world().FindObjectOfType<GamePlayHandler>()->GameLevel[0].LevelTime = 5;
    world().FindObjectOfType<FPSPlayer>()->invulnerable = true;
    emptyTheGun();

    std::string out = play(1);
    EXPECT_EQ(exitCode_, 0) << out;
    EXPECT_NE(out.find("panel] time's-up offer"), std::string::npos) << out;
    EXPECT_NE(out.find("press] WATCH VIDEO"), std::string::npos) << out;
    EXPECT_NE(out.find("grants the video's reward"), std::string::npos) << out;
    // Back in play after the video, until the extra minute runs out as well.
    EXPECT_LT(out.find("grants the video's reward"), out.find("panel] play")) << out;
    EXPECT_NE(out.find("result] level 1 lost after 1:"), std::string::npos) << out;
    EXPECT_NE(out.find(", out of time, 0 of 8 zombies down"), std::string::npos) << out;
    EXPECT_NE(out.find("lost 0 to the zombies and 1 to the clock"), std::string::npos) << out;
}

TEST_F(AutopilotPanels, StruckDownItTriesAgainAndWins) {
    openLevelOne();
    emptyTheGun();

    std::string out = play(2);
    EXPECT_EQ(exitCode_, 0) << out;
    EXPECT_NE(out.find("result] level 1 lost"), std::string::npos) << out;
    EXPECT_NE(out.find(", killed, 0 of 8 zombies down"), std::string::npos) << out;
    // The level loads afresh, and the reloaded gun wins it.
    std::size_t again = out.find("press] TRY AGAIN");
    ASSERT_NE(again, std::string::npos) << out;
    EXPECT_NE(out.find("scene] PlayScene: level 1", again), std::string::npos) << out;
    EXPECT_NE(out.find("result] level 1 won"), std::string::npos) << out;
    EXPECT_NE(out.find("won 1, lost 1 to the zombies and 0 to the clock"), std::string::npos)
        << out;
}

} // namespace
