#include "app/HeadlessRun.h"

#include "app/GameSetup.h"
#include "app/autopilot/Autopilot.h"
#include "engine/ads/AdScriptCommands.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptOutput.h"
#include "scenes/levels/CombatScriptCommands.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

int runScript(const AppOptions& options) {
    std::ifstream file(options.script, std::ios::binary);
    if (!file) {
        std::cerr << "zedfall: cannot read the script " << options.script << ": "
                  << std::strerror(errno) << "\n";
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();

    engine::ScriptOutput output(std::cout);
    GameSetup game(options);
    engine::ScriptDriver driver(game.engine(), options.fps, output);
    scenes::levels::registerCombatCommands(driver);
    engine::ads::registerAdCommands(driver);
    driver.setStartup([&] { game.loadStartupScene(); });
    return driver.run(text.str()).exitCode();
}

int runAutopilot(const AppOptions& options) {
    GameSetup game(options);
    autopilot::Autopilot::Settings settings;
    settings.levels = options.levels.value_or(settings.levels);
    settings.fps = options.fps;
    settings.seed = options.seed.value_or(settings.seed);
    autopilot::Autopilot pilot(game.engine(), settings, std::cout);
    game.loadStartupScene();
    return pilot.run();
}

} // namespace app
