// Every scene of the game builds without a wiring error, so a renamed operation fails here
// rather than when a player presses its button.
#include "GameFixture.h"
#include "engine/ui/Button.h"
#include "game/menus/MainMenuHandler.h"

#include <gtest/gtest.h>

namespace {

class SceneWiringTest : public core_tests::GameTest {
protected:
    /// Loads `name` and returns the errors logged while it was built.
    std::vector<std::string> buildErrors(const std::string& name) {
        engine::LogCapture log;
        engine().scenes().loadNow(name);
        std::vector<std::string> errors;
        for (const auto& line : log.lines())
            if (line.level == engine::LogLevel::Error)
                errors.push_back(line.text);
        return errors;
    }
};

TEST_F(SceneWiringTest, EverySceneOfTheCatalogBuildsWithEveryListenerKnown) {
    startGame();
    frames(1);
    for (const std::string& name : engine().scenes().registry.names()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(buildErrors(name), std::vector<std::string>{});
        EXPECT_EQ(engine().scenes().activeScene(), name);
    }
}

TEST_F(SceneWiringTest, ARenamedOperationFailsTheSceneBuildNamingButtonAndOperation) {
    engine().scenes().registry.add("Renamed", [](engine::World& world) {
        auto& handler = *world.create("MainMenuHandler").AddComponent<MainMenuHandler>();
        world.create("Play Button")
            .AddComponent<engine::Button>()
            ->addListener(handler, "PlayButtonClik");
    });
    std::vector<std::string> errors = buildErrors("Renamed");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Building scene 'Renamed' failed"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("'Play Button'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("MainMenuHandler.PlayButtonClik"), std::string::npos) << errors[0];
}

} // namespace
