/*
 * Runs the endless horde over a stripped-down level in which enemies are plain objects and a kill
 * is just a raised counter. The scene builder takes nothing but the world, so a test passes the
 * player's position in, and gets the spawn positions back, through two variables at file level.
 * Each test sets its stored best and player position first, then opens the level, then drives
 * waves by adding kills and running frames. The tests cover wave growth, spawn placement, the cap
 * on standing enemies, scoring at death and the mode staying idle in an ordinary level attempt.
 */
#include "game/level/HordeMode.h"

#include "LevelFixture.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/level/LevelCoins.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr const char* kHordeLevel = "HordeLevel";
constexpr float kHalfSize = 30;
constexpr int kFirstWave = 5;

// Filled by the spawn callback and emptied by openHorde, so positions from an earlier test don't
// leak into the next.
std::vector<engine::Vec3> spawnedAt;
// Read while the scene is being built, so it has to be set before openHorde. A test that moves it
// puts it back to the origin at its end, because the value outlives the test.
engine::Vec3 playerAt{};

/// The slim level with a horde whose newcomers are bare markers: the waves without the combat.
void buildHordeLevel(engine::World& world) {
    // Must come first: the horde borrows its TimerObject from the UIManager found further down,
    // and the slim level is what creates that manager.
    level_tests::buildSlimLevel(world);
    engine::GameObject& group = world.create("Zombies");
    for (int i = 0; i < kFirstWave; ++i)
        world.create("zombie " + std::to_string(i + 1), &group);
    engine::GameObject& player = world.create("Quarry");
    player.transform().setPosition(playerAt);
    auto& horde = *world.create("HordeMode").AddComponent<HordeMode>();
    // The first wave is the five children already standing under this group, which is why spawned
    // reads 5 before any newcomer arrives.
    horde.firstWave = group;
    horde.arenaHalfSize = kHalfSize;
    horde.player = player;
    horde.TimerObject = world.FindObjectOfType<UIManager>()->TimerObject;
    engine::GameObject& canvas = scenes::ui::canvas(world, "HordeCanvas");
    auto text = [&](const char* name) -> engine::Text& {
        return scenes::ui::label(canvas, name, "", {0, 0}, {10, 10}, {});
    };
    horde.waveText = text("Wave");
    horde.waveBanner = horde.waveText->gameObject();
    horde.killsText = text("Kills");
    horde.bestText = text("Best");
    horde.coinText = text("Coins");
    horde.resultPanel = world.create("Result");
    horde.resultPanel->SetActive(false);
    // Stands in for the real enemy factory: it notes the position and returns an empty object
    // under the same group. It holds references to the world and the group, so it must not be
    // called after that world is gone.
    horde.spawn = [&world, &group](engine::Vec3 at, int) -> engine::GameObject& {
        spawnedAt.push_back(at);
        return world.create("newcomer", &group);
    };
}

class HordeTest : public level_tests::LevelTest {
protected:
    // Selection, run flag and progress are all set before the load, so the scene's first frame
    // already sees them. Skip then starts play, and one more frame lets the horde react.
    void openHorde(bool hordeRun = true) {
        spawnedAt.clear();
        startGame();
        frames(1);
        switchAdsOff();
        engine().scenes().registry.add(kHordeLevel, buildHordeLevel);
        game().SelectedLevel = GameData::kLevelCount;
        game().HordeRun = hordeRun;
        // Progress starts at the last level, which lets a test check that a horde run leaves the
        // record as it was.
        data().LevelCompleted = GameData::kLevelCount;
        engine().scenes().loadNow(kHordeLevel);
        frames(1);
        controller().Skip();
        frames(1);
    }
    HordeMode& horde() { return *world().FindObjectOfType<HordeMode>(); }
    // Only the counter moves; no object is destroyed. Standing enemies are therefore always judged
    // as spawned minus killed.
    void kill(int n) { EnemyHandler::instance->enemykiled += n; }
};

TEST_F(HordeTest, ClearedWavesBringLargerOnesFromTheEdgeAwayFromThePlayer) {
    playerAt = {0, 0, -25}; // by the near edge
    openHorde();
    EXPECT_EQ(horde().wave, 1);
    EXPECT_EQ(horde().spawned, kFirstWave);
    frames(10);
    EXPECT_TRUE(spawnedAt.empty()) << "no newcomer while the first wave stands";

    // Four of the five are killed, and ten frames pass without a new wave. The fifth kill starts
    // wave 2 on the very next frame.
    kill(kFirstWave - 1);
    frames(10);
    EXPECT_EQ(horde().wave, 1) << "one left standing holds the next wave back";
    kill(1);
    frames(1);
    EXPECT_EQ(horde().wave, 2);
    EXPECT_EQ(horde().waveSize, kFirstWave + HordeMode::kWaveGrowth);
    EXPECT_EQ(horde().waveText->text, "WAVE 2");
    frames(20);
    // The spawned count runs over the whole run, so it is the first five plus the full second
    // wave, not the second wave alone.
    EXPECT_EQ(horde().spawned, kFirstWave + horde().waveSize);

    const float rim = kHalfSize - HordeMode::kEdgeInset;
    for (engine::Vec3 at : spawnedAt) {
        // On a square centred on the origin, a point lies on the border when the larger of |x| and
        // |z| equals the half size. Here that is 30 less the inset, whichever side was picked.
        EXPECT_FLOAT_EQ(std::max(std::abs(at.x), std::abs(at.z)), rim) << "on the edge";
        float gap = std::hypot(at.x - playerAt.x, at.z - playerAt.z);
        // The player stands at z = -25, close to one side, so a spawner that ignored the player
        // would sooner or later place a newcomer too near.
        EXPECT_GE(gap, HordeMode::kMinSpawnDistance) << "never at the player's side";
    }
    // Brings total kills level with total spawns again, which is the condition that opens wave 3.
    kill(horde().waveSize);
    frames(1);
    EXPECT_EQ(horde().wave, 3);
    EXPECT_GT(horde().waveSize, kFirstWave + HordeMode::kWaveGrowth);
    playerAt = {};
}

TEST_F(HordeTest, NoMoreThanTheCapStandAtOnce) {
    openHorde();
    // Far into the run the wave outgrows the cap: only kills let more in.
    horde().waveSize = 2 * HordeMode::kMaxAlive;
    kill(kFirstWave);
    frames(HordeMode::kMaxAlive); // spawns a few a frame, far more frames than needed
    // Spawned minus killed is the number standing. It settles exactly at the cap although the wave
    // still has as many again to come.
    EXPECT_EQ(horde().spawned - EnemyHandler::instance->enemykiled, HordeMode::kMaxAlive);
    // Ten kills free ten places, and the horde refills exactly those.
    kill(10);
    frames(10);
    EXPECT_EQ(horde().spawned - EnemyHandler::instance->enemykiled, HordeMode::kMaxAlive);
}

TEST_F(HordeTest, TheRunNeverWinsOrTimesOutAndDeathShowsTheScore) {
    // A stored best of 3 lies below the five kills to come, so this run has to replace it.
    engine::PlayerPrefs::SetInt(HordeMode::kBestKey, 3);
    openHorde();
    data().Coins = 100;
    // A level's kill total reached means nothing here; nor does a clock.
    kill(kFirstWave);
    // Both win events are raised on purpose, and the three seconds after them would be enough for
    // a level complete to open.
    LevelEvents::current().DelayLevelComplete();
    LevelEvents::current().OnLevelCompletePannelShow();
    advance(3);
    EXPECT_FALSE(controller().LevelCompletePannel->activeSelf());
    EXPECT_TRUE(timer().LevelCompleteOrFailed) << "the level's clock is stopped";

    LevelEvents::current().OnPlayerDied();
    LevelEvents::current().OnLevelFailedPannelShow();
    EXPECT_TRUE(horde().resultPanel->activeSelf());
    EXPECT_FALSE(controller().LevelFailedPannel->activeSelf());
    EXPECT_EQ(horde().killsText->text, "5");
    EXPECT_EQ(horde().bestText->text, "5");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HordeMode::kBestKey), 5);
    // Five kills are paid once on top of the starting 100. Reporting the failure again must not
    // add a second payment.
    EXPECT_EQ(data().Coins, 100 + 5 * level_coins::kCoinsPerKill);
    EXPECT_EQ(data().LevelCompleted, GameData::kLevelCount);
    // A second report pays nothing more.
    LevelEvents::current().OnLevelFailedPannelShow();
    EXPECT_EQ(data().Coins, 100 + 5 * level_coins::kCoinsPerKill);
}

TEST_F(HordeTest, APoorerRunKeepsTheBest) {
    // With 40 stored and two kills made, the result shows the run's own 2 beside the unchanged 40.
    engine::PlayerPrefs::SetInt(HordeMode::kBestKey, 40);
    openHorde();
    kill(2);
    LevelEvents::current().OnPlayerDied();
    LevelEvents::current().OnLevelFailedPannelShow();
    EXPECT_EQ(horde().killsText->text, "2");
    EXPECT_EQ(horde().bestText->text, "40");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HordeMode::kBestKey), 40);
}

TEST_F(HordeTest, ALevelAttemptLeavesTheHordeAsleep) {
    // The same scene is loaded without the run flag. The horde component is present but stays at
    // wave 0 even with the whole first group killed.
    openHorde(false);
    kill(kFirstWave);
    frames(10);
    EXPECT_EQ(horde().wave, 0);
    EXPECT_TRUE(spawnedAt.empty());
    controller().DelayLevelComplete();
    // Long enough for the delayed level complete to fire, which in a horde run it would not.
    advance(1.5);
    EXPECT_TRUE(controller().LevelCompletePannel->activeSelf()) << "the level flow is untouched";
}

} // namespace
