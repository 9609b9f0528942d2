// A level whose controller was left without its panels, player and records still runs: every
// button logs what is missing and the frames carry on.
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/UIManager.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// The controller's operations by the names its buttons are wired with. Each must match a name that
// UIManager answers to, and a new operation is covered only once it is added here.
constexpr const char* kOperations[] = {"PauseButton",
                                       "OnGamePausePannelShow",
                                       "OnGameResume",
                                       "Skip",
                                       "OnObjectivePannelShow",
                                       "ObjectPannelOKBtnClick",
                                       "DelayLevelComplete",
                                       "OnLevelCompletePannelShow",
                                       "OnLevelFailedPannelShow",
                                       "onWaitchVideoPanelShow",
                                       "OnWatchVideoSuccessfullyReward",
                                       "OnRestartLevel",
                                       "OnNextLevel",
                                       "OnMainMenuButtonClick",
                                       "AddScore",
                                       "ShowVictory",
                                       "Intro",
                                       "LevelComplete"};

// Uses the bare engine fixture and not the level one, which would start the game and build the
// very panels this test leaves out.
class MissingReferencesTest : public testing_support::EngineTest {};

TEST_F(MissingReferencesTest, AControllerWithoutItsPanelsLogsAndTheLevelGoesOn) {
    engine::LogCapture log;
    engine::GameObject& canvas = world().create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>();
    // None of the controller's references is set, so an operation that reaches for a panel or the
    // player finds nothing there.
    auto* controller = world().create("UIManager").AddComponent<UIManager>();
    std::vector<engine::Button*> buttons;
    for (const char* operation : kOperations) {
        engine::GameObject& o = world().create(operation, &canvas);
        o.AddComponent<engine::RectTransform>();
        auto* button = o.AddComponent<engine::Button>();
        button->addListener(*controller, operation);
        buttons.push_back(button);
    }
    // The controller gets its own first frames before any click, so its start-up has to cope with
    // the empty references too.
    frames(2);
    for (engine::Button* button : buttons) {
        // The clicks share one controller and follow the list's order, so each operation also
        // meets whatever state the earlier ones left. The five frames let work put off to a later
        // frame run before the next click.
        button->click();
        frames(5);
    }
    advance(3); // the delayed steps (level complete after 1 s, the intro's wait) come due too
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "MissingReferenceException"));
    EXPECT_TRUE(log.contains("UIManager."));
    // Counted after the errors, to show that the loop itself survived them.
    const auto before = engine().time().frameCount;
    frames(10);
    EXPECT_EQ(engine().time().frameCount, before + 10) << "the frames carry on";
}

} // namespace
