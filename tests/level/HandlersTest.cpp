// The small level components: the stand-alone back-key pause, the intro hand-over and the
// level-start hook's settings and scene buttons.

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/level/BackPressPause.h"
#include "game/level/DisableIntro.h"
#include "level/LevelFixture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// This fixture needs no scene, because each test here builds its handful of objects directly in an
// empty world.
class HandlersTest : public testing_support::EngineTest {
protected:
    // Holds the key down for one frame and up for the next. The release frame matters: without it
    // a second call would look like one long press and the toggle would see no new key-down.
    void backKey() {
        engine().input().setKey("escape", true);
        frames(1);
        engine().input().setKey("escape", false);
        frames(1);
    }
};

TEST_F(HandlersTest, BackPressPauseAlternatesStartingWithAResume) {
    engine::GameObject& menu = world().create("PauseMenu");
    // The menu object starts active, yet the component treats its first press as a resume: the
    // menu is hidden and time set to 1. The second press pauses, so an even number of presses ends
    // paused and an odd number running.
    auto& toggle = *world().create("Toggle").AddComponent<BackPressPause>();
    toggle.pauseMenu = menu;
    frames(1);
    backKey();
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    backKey();
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    backKey();
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(HandlersTest, DisableIntroHandsOverOnItsFirstFrame) {
    engine::GameObject& intro = world().create("Intro");
    engine::GameObject& hud = world().create("hud");
    engine::GameObject& cf = world().create("cf");
    // The targets start in the opposite state to the one expected (hud and cf hidden, input
    // disabled, intro showing), so each check after the frame proves that the hand-over changed
    // something.
    hud.SetActive(false);
    cf.SetActive(false);
    engine::GameObject& player = world().create("Player");
    auto& input = *player.AddComponent<InputControl>();
    input.setEnabled(false);
    auto& handOver = *world().create("Timer").AddComponent<DisableIntro>();
    handOver.intro = intro;
    handOver.hud = hud;
    handOver.cf = cf;
    handOver.fpsMain = player;
    frames(1);
    EXPECT_FALSE(intro.activeSelf());
    EXPECT_TRUE(hud.activeSelf());
    EXPECT_TRUE(cf.activeSelf());
    EXPECT_TRUE(input.enabled());
}

class LevelStartTest : public level_tests::LevelTest {};

TEST_F(LevelStartTest, ALevelTimeThatIsNotWholeKeepsTheTimersOwn) {
    openLevel(2);
    auto& start = *GamePlayHandler::SharedInstance;
    // The table is indexed from zero, so level 2 is row 1. A limit of 90.5 has a fraction, which
    // the hook refuses with an error.
    start.GameLevel.at(1).LevelTime = 90.5f;
    // Read before LevelStart runs, so the later comparison shows the rejected limit left the
    // timer's value alone. The refusal doesn't stop the start: the timer object is still activated
    // and the settings message logged.
    float own = timer().timeLeft;
    engine::LogCapture log;
    start.LevelStart();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not a positive whole number"));
    EXPECT_FLOAT_EQ(timer().timeLeft, own);
    EXPECT_TRUE(controller().TimerObject->activeSelf());
    EXPECT_TRUE(log.contains("DO Your level Setting Here"));
}

TEST_F(LevelStartTest, MenuAfterAPauseLeavesTheAudioPaused) {
    openLevel(1);
    controller().Skip();
    controller().PauseButton();
    // Gives the pause time to settle at its paused scale. The assert stops the test here
    // otherwise, since the return to 1 below would then prove nothing.
    advance(0.3);
    ASSERT_FLOAT_EQ(timeScale(), GameManager::kPausedTimeScale);
    GamePlayHandler::SharedInstance->Menu();
    frames(1);
    // Loaded, before the menu's own first frame (which clears the audio pause itself).
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(game().GamePaused);
    // Leaving through the menu resets the time scale and the paused flag but not the listener, so
    // the audio pause is carried into the next scene.
    EXPECT_TRUE(engine::AudioListener::pause());
}

} // namespace
