/*
 * Checks the texts that the analytics manager reports, mostly by reading them back from the
 * journal and once from the sink's file. The fixture creates the manager and steps a frame before
 * a test body runs, because analytics() dereferences the shared instance. Tests clear the journal
 * just before the action whose entries they compare.
 */
#include "GameFixture.h"
#include "engine/analytics/AnalyticsSink.h"
#include "game/monetization/GameAnalyticsManager.h"

#include <fstream>
#include <functional>
#include <vector>

namespace core_tests {
namespace {

class AnalyticsTest : public GameTest {
protected:
    AnalyticsTest() {
        world().create("GameAnalyticsManager").AddComponent<GameAnalyticsManager>();
        frames(1);
    }
    GameAnalyticsManager& analytics() { return *GameAnalyticsManager::instance; }

    // Returns the reported events in order without their prefix: the entry analytics design "Main
    // Menu" becomes design "Main Menu". Start-up's own entry is left out, as are entries of other
    // systems, because the prefix must stand at the very start of the text.
    static std::vector<std::string> sent() {
        std::vector<std::string> out;
        for (const auto& e : engine::Journal::entries())
            if (e.text.rfind("analytics ", 0) == 0 && e.text != "analytics init")
                out.push_back(e.text.substr(std::string("analytics ").size()));
        return out;
    }
};

TEST_F(AnalyticsTest, EachReportingPointSendsItsTwoEventsWithTheExactTexts) {
    using Report = std::function<void(GameAnalyticsManager&)>;
    struct Case {
        Report report;
        std::vector<std::string> events;
    };
    constexpr int kLevel = 4;
    // Whole lists are compared, so order counts and an extra event fails: the next-level report
    // sends its progression event first, the others their design event. Reports that need a level
    // are wrapped in lambdas that pass kLevel, which appears as a bare 4 in design events and as
    // the text "4" in progression events.
    const std::vector<Case> cases{
        {&GameAnalyticsManager::GA_FirstLoading,
         {R"(design "First Loading")", R"(progression Start "First Loading")"}},
        {&GameAnalyticsManager::GA_MainMenu,
         {R"(design "Main Menu")", R"(progression Start "Main Menu")"}},
        {&GameAnalyticsManager::GA_SecondLoading,
         {R"(design "Second Loading")", R"(progression Start "Second Loading")"}},
        {&GameAnalyticsManager::GA_CharacterSelection,
         {R"(design "Character Selection")", R"(progression Start "Character Selection")"}},
        {&GameAnalyticsManager::GA_LevelSelection,
         {R"(design "Level Selection")", R"(progression Start "Level Selection")"}},
        {[](GameAnalyticsManager& a) { a.GA_GamePlay(kLevel); },
         {R"(design "Game Play Start")", R"(progression Start "Gameplay Start")"}},
        {[](GameAnalyticsManager& a) { a.GA_LevelComplete(kLevel); },
         {R"(design "Level Completed:" 4)", R"(progression Complete "4")"}},
        {[](GameAnalyticsManager& a) { a.GA_LevelFail(kLevel); },
         {R"(design "Level Fail" 4)", R"(progression Fail "4")"}},
        {&GameAnalyticsManager::GA_GamePaused,
         {R"(design "GamePaused")", R"(progression Start "Game Paused")"}},
        {[](GameAnalyticsManager& a) { a.GA_NextLevel(kLevel); },
         {R"(progression Complete "Next Button For Level " "4")",
          R"(design "Next Button For Level Pressed")"}},
    };
    for (const Case& c : cases) {
        // Without this, sent() would also return the events of the cases before.
        engine::Journal::clear();
        c.report(analytics());
        EXPECT_EQ(sent(), c.events);
    }
    EXPECT_EQ(analytics().LevelSelectedInString, "4");
}

TEST_F(AnalyticsTest, TheLevelTextFollowsTheLevelReported) {
    analytics().GA_GamePlay(10);
    EXPECT_EQ(analytics().LevelSelectedInString, "10");
    engine::Journal::clear();
    // A level other than the 10 reported before shows that the event carries the new number and
    // not a kept one.
    analytics().GA_LevelFail(7);
    EXPECT_EQ(sent().front(), R"(design "Level Fail" 7)");
}

TEST_F(AnalyticsTest, TheSdkStartsOnceOnTheFirstFrameAndEventsReachTheFile) {
    frames(5);
    int inits = 0;
    for (const auto& e : engine::Journal::entries())
        inits += e.text == "analytics init";
    EXPECT_EQ(inits, 1);
    analytics().GA_MainMenu();
    // The manager is still alive here, so the events must reach the file as they are sent and not
    // only at shutdown.
    std::ifstream file(dir_.path() / engine::AnalyticsSink::fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    // One line for the start and two for the main menu. The assertion also guards the indexing
    // below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("event":"init")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("name":"Main Menu")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("status":"Start","p1":"Main Menu")"), std::string::npos);
}

TEST_F(AnalyticsTest, ALaterManagerRemovesItselfAndSendsNothing) {
    GameAnalyticsManager* first = GameAnalyticsManager::instance.get();
    // Clears away the first manager's start entry, so that anything left at the end comes from the
    // second one.
    engine::Journal::clear();
    world().create("GameAnalyticsManager").AddComponent<GameAnalyticsManager>();
    // Gives the second manager time to start, which it must not do, and its removal time to take
    // effect.
    frames(2);
    EXPECT_EQ(GameAnalyticsManager::instance.get(), first);
    EXPECT_EQ(world().FindObjectsOfType<GameAnalyticsManager>().size(), 1u);
    EXPECT_TRUE(engine::Journal::entries().empty());
    EXPECT_TRUE(world().isPersistent(first->gameObject()));
}

} // namespace
} // namespace core_tests
