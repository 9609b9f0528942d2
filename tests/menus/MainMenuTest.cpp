/*
 * Drives the main menu and the panels opened from it, mostly by pressing named buttons, and
 * compares panels, progress record, store and log afterwards. Panels animate, so tests advance the
 * clock by slightly more than an animation takes, or stop just short of its end to pin down the
 * moment of a change. Where the exact frame matters, the handler is called directly instead. Tests
 * about what lasts save the data and restart the engine, while those about arriving in the menu
 * set the game's state before loading the scene.
 */
#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/PersistentDataManager.h"
#include "game/menus/ChangeNameHandler.h"
#include "game/menus/ExitPanel.h"
#include "game/menus/ExitPannelHandler.h"
#include "game/menus/InfoPannelHandler.h"
#include "game/menus/MainMenuHandler.h"
#include "game/menus/SettingPannelHandler.h"
#include "game/menus/TutorialPannelHandler.h"
#include "game/sound/SoundManager.h"
#include "menus/MenuFixture.h"

#include <nlohmann/json.hpp>

namespace {

using menu_tests::MenuTest;

class MainMenuTest : public MenuTest {
protected:
    MainMenuHandler& menu() { return live<MainMenuHandler>(); }
    // Takes x alone, which stands for the whole scale as long as the panels scale evenly.
    float scaleOf(const engine::GameObject& o) { return o.transform().localScale().x; }
};

TEST_F(MainMenuTest, ReturnFromLevelLeavesOnlyTheWeaponSelectionFlagAndPlayLeadsThere) {
    startGame();
    frames(1);
    switchAdsOff();
    // These are set before the load, as they would be on leaving a level; the menu's first frame
    // has to consume them.
    game().FromGamePlay = true;
    game().CheckGunSelectiontoLevel = true;
    game().Firsttimecheck = true;
    engine().scenes().loadNow("MainMenu");
    frames(1);
    EXPECT_FALSE(game().FromGamePlay);
    EXPECT_FALSE(game().CheckGunSelectiontoLevel);
    EXPECT_FALSE(game().Firsttimecheck);
    // This one flag is left set, and it is what sends the play button to the weapon selection
    // below.
    EXPECT_TRUE(game().CheckMainMenutoGunSelection);

    press("MainMenuHandler.PlayButtonClick");
    EXPECT_EQ(scene(), "Loading");
    // A positive time shows that the weapon selection is reached by way of the loading scene, not
    // at once.
    EXPECT_GT(secondsUntilScene("WeaponSelection"), 0);
}

TEST_F(MainMenuTest, PlayAsksForLoadingThenClicksAndPlacesTheAdInTheSameFrame) {
    open("MainMenu");
    // The placement is switched on in the settings record so that the press has an advertisement
    // to ask for.
    scenes::advertisingRecord()->PlayButtonInterstitial = true;
    // The journal keeps growing, so its current length is noted and only entries made after this
    // point are counted.
    std::size_t mark = engine::Journal::entries().size();
    engine::LogCapture log;
    menu().PlayButtonClick();
    // The load has been requested but takes place on the next frame. That is why the menu is still
    // the current scene while the click sounds and the advertisement is requested.
    EXPECT_TRUE(engine().scenes().loadPending());
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_TRUE(SoundManager::Instance()->IsEffectsPlaying());
    EXPECT_GT(journalCount("ads ", mark), 0) << "the play-button placement asked the networks";
    frames(1);
    EXPECT_EQ(scene(), "Loading");
}

TEST_F(MainMenuTest, PlayButtonPulsesBetweenItsScaleAndNinetyFivePercent) {
    open("MainMenu");
    engine::GameObject& play = *menu().PlayButton;
    // One period takes the button down to the smaller scale and the next brings it back to full
    // size.
    advance(MainMenuHandler::kPulseSeconds);
    EXPECT_NEAR(scaleOf(play), MainMenuHandler::kPulseScale, 0.01f);
    advance(MainMenuHandler::kPulseSeconds);
    EXPECT_NEAR(scaleOf(play), 1.0f, 0.01f);
    // Four of these periods are two whole pulses and end at full size; the extra half leaves the
    // button part of the way down. A pulse that had stopped would still read 1 here.
    advance(MainMenuHandler::kPulseSeconds * 4.5);
    EXPECT_LT(scaleOf(play), 0.99f) << "still pulsing";
}

TEST_F(MainMenuTest, TogglesFollowTheSoundManagerOnArrivalThenTheirOwnFlags) {
    startGame();
    frames(1);
    switchAdsOff();
    // Both sounds are turned off before the menu loads, so the buttons it shows on arrival must
    // come from the sound manager.
    SoundManager::Instance()->MusicEnabled(false);
    SoundManager::Instance()->EffectsEnabled(false);
    engine().scenes().loadNow("MainMenu");
    frames(1);
    MainMenuHandler& m = menu();
    EXPECT_FALSE(m.MusicButton->gameObject().activeSelf());
    EXPECT_TRUE(m.MusicButtonDisable->gameObject().activeSelf());
    EXPECT_FALSE(m.EffectsButton->gameObject().activeSelf());
    EXPECT_TRUE(m.EffectButtonDisable->gameObject().activeSelf());

    // The flags start on, so the first press turns the sound off again.
    engine::LogCapture log;
    m.MusicEnable();
    // The menu's own flag began as true despite the muted sound, so this press turns it false and
    // the manager stays off. It takes the second press to bring the music back.
    EXPECT_FALSE(m.musicStatus);
    EXPECT_FALSE(SoundManager::Instance()->MusicEnabled());
    EXPECT_TRUE(m.MusicButtonDisable->gameObject().activeSelf());
    // The two adjacent literals join into one string, so the log must contain the words with no
    // space before False.
    EXPECT_TRUE(log.contains("Music Status"
                             "False"));
    m.MusicEnable();
    EXPECT_TRUE(SoundManager::Instance()->MusicEnabled());
    EXPECT_TRUE(m.MusicButton->gameObject().activeSelf());
    EXPECT_FALSE(m.MusicButtonDisable->gameObject().activeSelf());

    m.EffectsEnable();
    EXPECT_FALSE(SoundManager::Instance()->EffectsEnabled());
    EXPECT_TRUE(log.contains("Effects Status"
                             "False"));
    m.EffectsEnable();
    EXPECT_TRUE(SoundManager::Instance()->EffectsEnabled());
    EXPECT_TRUE(m.EffectsButton->gameObject().activeSelf());
}

TEST_F(MainMenuTest, SettingsPopInAfterTheFrameAndCloseHandsTheMenuBackAtOnce) {
    open("MainMenu");
    MainMenuHandler& m = menu();
    press("MainMenuHandler.SettingBtn");
    auto& settings = *m.SettingPanel->GetComponent<SettingPannelHandler>();
    EXPECT_TRUE(m.SettingPanel->activeSelf());
    // The menu stays visible behind the panel while the frame grows; hiding it any earlier would
    // leave a gap on screen.
    EXPECT_TRUE(m.MainMenuPannel->activeSelf());
    advance(0.27);
    EXPECT_FALSE(m.MainMenuPannel->activeSelf()) << "hidden once the frame has popped in";
    EXPECT_NEAR(scaleOf(m.SettingPanel->transform().GetChild(0)), 1, 1e-4);
    advance(1.5);
    // The controls pop in after the frame, so each is checked only once the longer wait has let
    // the last of them finish.
    for (auto* e : {&settings.music, &settings.sound, &settings.display, &settings.pace,
                    &settings.info, &settings.back})
        EXPECT_NEAR(scaleOf(**e), 1, 1e-4);
    EXPECT_TRUE(pressable("MainMenuHandler.MusicEnable"));

    press("SettingPannelHandler.OnSettingPannelClose");
    // Closing restores the menu in the same call, with no wait for an animation.
    EXPECT_TRUE(m.MainMenuPannel->activeSelf());
    EXPECT_FALSE(m.SettingPanel->activeSelf());
    // The controls still collapse after the panel is hidden, which leaves them at zero ready to
    // pop in next time. The back button is left out of that and keeps its size.
    advance(0.12);
    EXPECT_EQ(scaleOf(*settings.music), 0);
    EXPECT_NEAR(scaleOf(*settings.back), 1, 1e-4) << "back is not collapsed";
}

TEST_F(MainMenuTest, ExitPanelTakesPointFortyFiveSecondsToHandTheMenuBack) {
    open("MainMenu");
    MainMenuHandler& m = menu();
    press("MainMenuHandler.ExitButtonClick");
    // A quarter second for the frame, three more for the pieces that follow it, and a small
    // margin: 1.05 seconds in all.
    advance(0.25 + 3 * 0.25 + 0.05);
    EXPECT_TRUE(pressable("ExitPannelHandler.OnExitPannelClose"));
    // Called directly so that the waits below are measured from this very moment.
    m.ExitPanel->GetComponent<ExitPannelHandler>()->OnExitPannelClose();
    // The checks at 0.43 and 0.47 seconds enclose the hand-over at 0.45; a change to any step of
    // the closing animation shows up here.
    advance(0.43);
    EXPECT_FALSE(m.MainMenuPannel->activeSelf());
    EXPECT_TRUE(m.ExitPanel->activeSelf());
    advance(0.04);
    EXPECT_TRUE(m.MainMenuPannel->activeSelf());
    EXPECT_FALSE(m.ExitPanel->activeSelf());
}

TEST_F(MainMenuTest, InformationPanelOpensAndCollapsesInAChain) {
    open("MainMenu");
    MainMenuHandler& m = menu();
    press("MainMenuHandler.SettingBtn");
    // The information button sits in the settings panel and can be pressed only after that panel
    // has finished opening.
    advance(1.3);
    engine::LogCapture log;
    press("MainMenuHandler.InfoButtonClick");
    EXPECT_FALSE(m.SettingPanel->activeSelf());
    // The panel stands below the title's letters: the title goes while it shows.
    EXPECT_FALSE(m.Logo->gameObject().activeSelf());
    advance(0.3);
    // The message is logged during the opening chain, so finding it shows that the chain's
    // callback ran.
    EXPECT_TRUE(log.contains("HELLOOO"));
    advance(0.8);
    EXPECT_TRUE(pressable("InfoPannelHandler.OnInfoPannelClose"));
    press("InfoPannelHandler.OnInfoPannelClose");
    // Closing returns to the main menu, not to the settings panel from which the information was
    // opened, and the title comes back with it.
    advance(0.35);
    EXPECT_FALSE(m.InfoPannel->activeSelf());
    EXPECT_TRUE(m.MainMenuPannel->activeSelf());
    EXPECT_TRUE(m.Logo->gameObject().activeSelf());
}

TEST_F(MainMenuTest, OkNeedsMoreThanASingleSpace) {
    open("MainMenu");
    press("MainMenuHandler.ChangeNameButtonClick");
    auto& names = live<ChangeNameHandler>();
    struct Case {
        const char* text;
        bool ok;
    };
    // Only an empty field and exactly one space are refused. Two spaces are accepted, so the rule
    // is not a test for blank names.
    for (Case c :
         {Case{"", false}, Case{" ", false}, Case{"  ", true}, Case{"a", true}, Case{" a", true}}) {
        names.input->setText(c.text);
        EXPECT_EQ(names.Ok->interactable, c.ok) << '"' << c.text << '"';
    }
    names.input->setText("");
    // Typing appends where setText replaces: the field holds one space after the first call and
    // two after the second. The button must follow both ways of changing the text.
    names.input->type(" ");
    EXPECT_FALSE(names.Ok->interactable);
    names.input->type(" ");
    EXPECT_TRUE(names.Ok->interactable);
}

// What a player types is what the record holds, within the name's rules: 20 characters as a
// reader counts them, no control characters.
TEST_F(MainMenuTest, ATypedNameIsStoredShownAndSavedWithinTheNameRules) {
    // The typed text, and the form in which it must be shown, recorded and stored.
    struct Case {
        const char* what;
        std::string typed, kept;
    };
    // In the third row the e and its combining mark count as one character, so the name uses 3 of
    // the 20 places and 17 of the 19 y's remain. Tab, newline, delete and U+0085 are dropped from
    // the middle of the text, and so are 0xFF and 0xFE, bytes that cannot occur in UTF-8.
    const std::vector<Case> cases{
        {"quotes, backslash and other scripts", "Zoë \"Ash\" \\ Курт 灰", "Zoë \"Ash\" \\ Курт 灰"},
        {"long", std::string(1000, 'x'), std::string(20, 'x')},
        {"marks count with their letter", "Zoe\u0308" + std::string(19, 'y'),
         "Zoe\u0308" + std::string(17, 'y')},
        {"control characters",
         "A\tB\nC\x7f"
         "D\u0085E",
         "ABCDE"},
        {"bad bytes",
         "Jo\xff\xfe"
         "e",
         "Joe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The menu is opened anew for each row, so the references below are fetched again inside
        // the loop and none is kept between rows.
        open("MainMenu");
        press("MainMenuHandler.ChangeNameButtonClick");
        auto& names = live<ChangeNameHandler>();
        // Clears the name left by the row before; typing would otherwise add to it.
        names.input->setText("");
        names.input->type(c.typed);
        frames(1);
        press("ChangeNameHandler.SetNamePannel");
        MainMenuHandler& m = menu();
        // The label, the record and the store must all hold the same shortened text, so the limit
        // can't be applied to just one of them.
        EXPECT_EQ(m.NameText->text, c.kept);
        EXPECT_EQ(data().PlayerName, c.kept);
        EXPECT_TRUE(data().SetPlayerName);
        EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName"), c.kept);
        EXPECT_EQ(engine::PlayerPrefs::GetString("setPlayerName"), "yes");
        EXPECT_FALSE(m.ChangeNamePannel->activeSelf());
        EXPECT_TRUE(m.Logo->gameObject().activeSelf());

        PersistentDataManager::instance->SaveData();
        // The save is parsed rather than searched, because quotes and backslashes are escaped in
        // the raw text. Parsing proves that they come back unchanged.
        auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString("GameData"));
        EXPECT_EQ(stored["PlayerName"].get<std::string>(), c.kept);
    }
}

TEST_F(MainMenuTest, TheEnteredNameIsShownAndKeptAfterTheNextStart) {
    open("MainMenu");
    menu().UpdatePlayerName("李小龍");
    PersistentDataManager::instance->SaveData();
    restart();
    // The restarted engine has an empty scene registry, so the scenes must be registered again
    // before one can be opened.
    scenes::registerScenes(engine().scenes().registry);
    open("MainMenu");
    EXPECT_EQ(menu().NameText->text, "李小龍");
    // Saves the record that was loaded after the restart, which shows that the name survives a
    // full round of reading and writing.
    PersistentDataManager::instance->SaveData();
    EXPECT_NE(engine::PlayerPrefs::GetString("GameData").find(R"("PlayerName":"李小龍")"),
              std::string::npos);
}

TEST_F(MainMenuTest, ClosingTheNamePanelShrinksItsFrameAndStoresNothing) {
    open("MainMenu");
    press("MainMenuHandler.ChangeNameButtonClick");
    MainMenuHandler& m = menu();
    press("ChangeNameHandler.CloseNamePannel");
    advance(0.27);
    EXPECT_FALSE(m.ChangeNamePannel->activeSelf());
    // The missing key shows that closing is not treated as setting a name.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("setPlayerName"));
    // The frame was shrunk by the close, so opening again has to scale it back up; otherwise the
    // panel would appear without its contents.
    press("MainMenuHandler.ChangeNameButtonClick");
    advance(0.3);
    EXPECT_NEAR(scaleOf(m.ChangeNamePannel->transform().GetChild(0)), 1, 1e-3)
        << "the frame grows back when the panel is shown again";
}

TEST_F(MainMenuTest, TutorialPagesWrapAndCloseReturnsToTheFirst) {
    open("MainMenu");
    press("MainMenuHandler.TutorialButtonClick");
    auto& tutorial = live<TutorialPannelHandler>();
    engine::Transform& pages = tutorial.TutorialScreens->transform();
    ASSERT_EQ(pages.childCount(), 5);
    // Returns the index of the visible page, or -1 when none or several are visible. One
    // comparison thus also checks that the old page was hidden.
    auto shown = [&] {
        int n = -1, count = 0;
        for (int i = 0; i < pages.childCount(); ++i)
            if (pages.GetChild(i).activeSelf())
                n = i, ++count;
        return count == 1 ? n : -1;
    };
    engine::LogCapture log;
    // Four presses lead from page 0 to page 4, the last of the five; the press after the loop must
    // wrap to 0.
    for (int i = 1; i <= 4; ++i) {
        press("TutorialPannelHandler.TutorialScreenRightBtnClick");
        EXPECT_EQ(shown(), i);
    }
    EXPECT_TRUE(log.contains("Tutorial check if condition4"));
    press("TutorialPannelHandler.TutorialScreenRightBtnClick");
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(tutorial.TutorialCheck, 0);
    EXPECT_TRUE(log.contains("ksdgfjksdfgsjkfgk"));

    // Two steps move away from the first page, so that the reset on closing has something to undo.
    press("TutorialPannelHandler.TutorialScreenRightBtnClick");
    press("TutorialPannelHandler.TutorialScreenRightBtnClick");
    press("TutorialPannelHandler.TutorialCloseBtnClick");
    // Both the index and the visible page are reset at the press itself, before the closing
    // animation has run.
    EXPECT_EQ(tutorial.TutorialCheck, 0);
    EXPECT_EQ(shown(), 0);
    // Covers the panel's collapse; it is hidden only at the end of that.
    advance(0.37);
    EXPECT_FALSE(tutorial.TutorialPannel->activeSelf());
    press("MainMenuHandler.TutorialButtonClick");
    advance(0.3);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(pressable("TutorialPannelHandler.TutorialScreenRightBtnClick"));
}

TEST_F(MainMenuTest, BackKeyTogglesTheExitDialog) {
    open("MainMenu");
    auto& exit = live<ExitPanel>();
    // A full press needs the release frame too, or the next call would not count as a new
    // key-down.
    auto key = [&] {
        engine().input().setKey("escape", true);
        frames(1);
        engine().input().setKey("escape", false);
        frames(1);
    };
    key();
    EXPECT_TRUE(exit.exitDialog->activeSelf());
    EXPECT_FALSE(exit.logo->activeSelf());
    key();
    EXPECT_FALSE(exit.exitDialog->activeSelf());
    EXPECT_TRUE(exit.logo->activeSelf());
    // Opens the dialog a second time so that it can be closed with its own button. The key after
    // that must open it again, which fails if the toggle keeps count of key presses and misses the
    // button's close.
    key();
    press("ExitPanel.No");
    key();
    EXPECT_TRUE(exit.exitDialog->activeSelf()) << "a dialog closed with No opens on the next press";
    press("ExitPanel.Yes");
    // The test reads only the request to quit; the engine goes on running so that the test can
    // finish.
    EXPECT_TRUE(engine().application().quitRequested());
}

TEST_F(MainMenuTest, LinksOpenAsConfigured) {
    open("MainMenu");
    MainMenuHandler& m = menu();
    m.RateUsAndriod = "";
    m.RateUsButtonClick();
    // The journal search gives a time of zero or more when the entry was found.
    EXPECT_GE(journalTime("open-link \"\""), 0) << "an empty link is passed on unchanged";
    m.MoreGamesButtonClick();
    // The expected entry is built from the menu's own field, so the test follows the configured
    // link instead of repeating it.
    EXPECT_GE(journalTime("open-link \"" + m.MoreAppAndriod + "\""), 0);
    m.Privacy();
    EXPECT_GE(journalTime("open-link \"" + m.PrivacyPolicy + "\""), 0);
}

TEST_F(MainMenuTest, LeaderboardShowsThePlayerAmongTheSurvivors) {
    open("MainMenu");
    menu().UpdatePlayerName("Vera");
    // The level shown beside the player is taken from the progress record, so 6 here must appear
    // as Level 6 in the row.
    data().LevelCompleted = 6;
    press("MainMenuHandler.LeaderBoardButtonClick");
    engine::GameObject& board = *menu().LeaderBoardPannel;
    EXPECT_TRUE(board.activeInHierarchy());
    bool listed = false;
    // The player's row can stand anywhere among the others, so every label on the board is
    // searched, and one match is enough.
    for (auto* t : board.GetComponentsInChildren<engine::Text>())
        listed |= t->text.find("Vera   Level 6") != std::string::npos;
    EXPECT_TRUE(listed);
    press("LocalLeaderboard.Close");
    EXPECT_FALSE(board.activeInHierarchy());
}

} // namespace
