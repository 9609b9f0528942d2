#include "GameFixture.h"
#include "engine/application/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/UIManager.h"
#include "game/sound/SoundManager.h"

#include <vector>

namespace core_tests {
namespace {

// In seconds. Waiting goes by whole frames, so a measured time can overshoot by a little.
constexpr double kFrameSlack = 0.05;

class RouteTest : public GameTest {
protected:
    /// Clicks the button on the object of that name.
    void click(std::string_view object) {
        // A failed assertion leaves just this helper and the calling test runs on, so the message
        // carries the object's name.
        engine::GameObject* o = world().Find(object);
        ASSERT_NE(o, nullptr) << object;
        o->GetComponent<engine::Button>()->click();
        frames(1);
    }

    // Call it straight after the press: the loading screen must be active and the time is counted
    // from here. A scene that never comes gives -1, which fails the comparison too.
    void expectHop(std::string_view to, double seconds) {
        EXPECT_EQ(scene(), "Loading");
        EXPECT_NEAR(secondsUntilScene(to), seconds, kFrameSlack) << to;
        frames(1); // the screen's first frame, before anyone can press its buttons
    }

    void reachLevelSelection() {
        reachMainMenu();
        press("MainMenuHandler.PlayButtonClick");
        expectHop("WeaponSelection", 4);
        press("WeaponSelectionHandler.Confirm");
        expectHop("LevelSelection", 4);
    }

    void reachLevel(int level) {
        reachLevelSelection();
        // The number becomes an object name, so 3 clicks "Level3". The hop into a level takes five
        // seconds, against four for the selection screens.
        click("Level" + std::to_string(level));
        expectHop("PlayScene", 5);
    }

    // At the menu the four read false, true, false, false; inside a level reached by the normal
    // route, false, false, false, true.
    void expectFlags(bool f, bool m, bool g, bool p) {
        EXPECT_EQ(game().Firsttimecheck, f);
        EXPECT_EQ(game().CheckMainMenutoGunSelection, m);
        EXPECT_EQ(game().CheckGunSelectiontoLevel, g);
        EXPECT_EQ(game().FromGamePlay, p);
    }

    static std::vector<std::string> designEvents() {
        std::vector<std::string> names;
        // The prefix ends with the opening quote, so the name runs from there to the next quote:
        // the entry analytics design "Main Menu" yields Main Menu.
        const std::string prefix = "analytics design \"";
        for (const auto& e : engine::Journal::entries())
            if (e.text.rfind(prefix, 0) == 0)
                names.push_back(
                    e.text.substr(prefix.size(), e.text.find('"', prefix.size()) - prefix.size()));
        return names;
    }

    // Looked up on each call because a scene change brings another bar. Use it while a loading
    // screen is showing, as the lookup is not checked.
    engine::Image& bar() { return *world().Find("LoadingBar")->GetComponent<engine::Image>(); }
};

TEST_F(RouteTest, FreshStartPreparesAdsAtTwoShowsThemAtThreeAndOpensTheMenuAtTen) {
    startGame();
    EXPECT_EQ(scene(), scenes::kStartupScene);
    // Half of the ten seconds; a quadratic ease-out gives 1 - (1 - 0.5)^2 = 0.75.
    advance(5);
    // Half-way through the default easing curve the bar stands at three quarters.
    EXPECT_NEAR(bar().fillAmount, 0.75, 0.01);
    EXPECT_EQ(world().Find("CountText")->GetComponent<engine::Text>()->text, "75%");

    EXPECT_GT(secondsUntilScene("MainMenu"), 0);
    EXPECT_NEAR(now(), 10, kFrameSlack);
    // Journal times can be compared with plain seconds because the start-up scene is loaded at the
    // very start of the clock.
    EXPECT_NEAR(journalTime("LoadInterstitial"), 2, kFrameSlack);
    EXPECT_NEAR(journalTime("analytics design \"First Loading\""), 3, kFrameSlack);
    expectFlags(false, true, false, false);
}

TEST_F(RouteTest, PlayLeadsThroughWeaponAndLevelSelectionIntoTheLevel) {
    reachLevel(3);
    EXPECT_EQ(game().SelectedLevel, 3);
    expectFlags(false, false, false, true);
    // Each of the three hops logs "Second Loading". Two of them stand side by side because the
    // weapon screen logs no design event of its own.
    std::vector<std::string> expected{"First Loading",  "Main Menu",       "Second Loading",
                                      "Second Loading", "Level Selection", "Second Loading",
                                      "Game Play Start"};
    EXPECT_EQ(designEvents(), expected);
}

TEST_F(RouteTest, WeaponButtonLoadsDirectlyAndConfirmRunsWeaponModeOnceMore) {
    reachMainMenu();
    press("MainMenuHandler.ONWeaponbtnClick");
    EXPECT_EQ(scene(), "WeaponSelection");
    // The direct load leaves the flags as they were at the menu. The first Confirm therefore still
    // runs weapon mode and comes back to this screen, and the second one moves on.
    expectFlags(false, true, false, false);
    press("WeaponSelectionHandler.Confirm");
    expectHop("WeaponSelection", 4);
    press("WeaponSelectionHandler.Confirm");
    expectHop("LevelSelection", 4);
}

TEST_F(RouteTest, BackFromEitherSelectionScreenStartsTheRouteAgainAtTheWeaponScreen) {
    for (bool fromLevelSelection : {false, true}) {
        SCOPED_TRACE(fromLevelSelection ? "level selection" : "weapon selection");
        restart();
        // The fixture registered the scenes with the first engine; after restart() the new one
        // needs them again.
        scenes::registerScenes(engine().scenes().registry);
        if (fromLevelSelection) {
            reachLevelSelection();
        } else {
            reachMainMenu();
            press("MainMenuHandler.PlayButtonClick");
            expectHop("WeaponSelection", 4);
        }
        press(fromLevelSelection ? "LevelSelectionHandler.BackButtonClick"
                                 : "WeaponSelectionHandler.BackButtonClick");
        EXPECT_EQ(scene(), "MainMenu");
        expectFlags(false, true, false, false);
        press("MainMenuHandler.PlayButtonClick");
        // The flags are back at their menu state, so Play leads to the weapon screen even after
        // level selection had been reached.
        expectHop("WeaponSelection", 4);
    }
}

TEST_F(RouteTest, LeavingALevelByEitherMenuButtonLeadsToTheWeaponScreenAgain) {
    // The level controller's main menu button and the gameplay handler's menu operation.
    const std::pair<const char*, void (*)()> exits[] = {
        {"UIManager.OnMainMenuButtonClick", [] { UIManager::Instance->OnMainMenuButtonClick(); }},
        {"GamePlayHandler.Menu", [] { GamePlayHandler::SharedInstance->Menu(); }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        restart();
        scenes::registerScenes(engine().scenes().registry);
        reachLevel(1);
        leave();
        frames(1);
        EXPECT_EQ(scene(), "MainMenu");
        frames(1);
        expectFlags(false, true, false, false);
        press("MainMenuHandler.PlayButtonClick");
        expectHop("WeaponSelection", 4);
    }
}

TEST_F(RouteTest, NextLevelStopsAtTheLastLevel) {
    reachLevel(10);
    UIManager::Instance->OnNextLevel();
    frames(1);
    EXPECT_EQ(scene(), "PlayScene");
    EXPECT_EQ(game().SelectedLevel, 10);
    // An absent entry would give -1. The press is still recorded although the level stays at 10.
    EXPECT_GE(journalTime("analytics progression Complete \"Next Button For Level \" \"10\""), 0);
}

TEST_F(RouteTest, LosingFocusDuringALoadingScreenHoldsItUntilFocusReturns) {
    reachMainMenu();
    press("MainMenuHandler.PlayButtonClick");
    advance(1);
    float fillBefore = bar().fillAmount;
    engine().application().setFocus(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GameManager::kPausedTimeScale);
    EXPECT_FALSE(SoundManager::Instance()->_BGAudioSource->enabled());
    // At the paused scale of 0.0001, sixty real seconds add 0.006 seconds to the loading screen.
    // One of its four seconds is spent, so about three remain after the focus returns.
    advance(60);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_NEAR(bar().fillAmount, fillBefore, 0.01);
    engine().application().setFocus(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(SoundManager::Instance()->_BGAudioSource->enabled());
    EXPECT_NEAR(secondsUntilScene("WeaponSelection"), 3, 0.1);
}

TEST_F(RouteTest, FocusChangesDuringAPauseKeepTheLevelPaused) {
    reachLevel(2);
    game().isGamePaused(true);
    engine().application().setFocus(false);
    engine().application().setFocus(true);
    // Must not jump to 1 here, since the pause is still on. Once it is lifted, the same small
    // scale below comes from the lost focus alone.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GameManager::kPausedTimeScale);
    game().isGamePaused(false);
    engine().application().setFocus(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GameManager::kPausedTimeScale);
    engine().application().setFocus(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RouteTest, ThePlayInterstitialHoldsTheLoadingScreenWhileItShows) {
    startGame();
    ASSERT_GT(secondsUntilScene("MainMenu"), 0);
    frames(1);
    scenes::advertisingRecord()->PlayButtonInterstitial = true; // as a configuration may set it
    press("MainMenuHandler.PlayButtonClick");
    EXPECT_FALSE(engine().application().focused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GameManager::kPausedTimeScale);
    frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GameManager::kPausedTimeScale);
    double seconds = secondsUntilScene("WeaponSelection");
    // The ad's countdown first, then the loading screen's own four seconds.
    EXPECT_GT(seconds, 8);
    EXPECT_LT(seconds, 10);
    EXPECT_TRUE(engine().application().focused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

} // namespace
} // namespace core_tests
