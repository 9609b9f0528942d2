#include "app/HeadlessRun.h"

#include "app/GameSetup.h"
#include "engine/ads/AdScriptCommands.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptOutput.h"
#include "engine/time/Clock.h"
#include "scenes/levels/CombatScriptCommands.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

namespace {

constexpr int kStartupCheckSeconds = 30;

} // namespace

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

int runStartupCheck(const AppOptions& options) {
    engine::ScriptOutput output(std::cout);
    std::atomic<int> errors = 0;
    int counter = engine::Log::addSink([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error)
            ++errors;
    });
    output.line("headless start-up check (the autopilot is not built yet): " +
                std::to_string(kStartupCheckSeconds) + " s at " + std::to_string(options.fps) +
                " frames a second");
    {
        GameSetup game(options);
        engine::Engine& engine = game.engine();
        engine.scenes().onSceneLoaded.push_back(
            [&](const std::string& name) { output.line(engine.time().realtime, "scene", name); });
        game.loadStartupScene();
        engine::VirtualClock clock(options.fps);
        for (int frame = 0;
             frame < kStartupCheckSeconds * options.fps && !engine.application().quitRequested();
             ++frame)
            engine.step(clock.nextFrame());
        output.line(engine.time().realtime, "done",
                    "scene \"" + engine.scenes().activeScene() + "\", " +
                        std::to_string(errors.load()) + " errors logged");
    }
    engine::Log::removeSink(counter);
    return errors > 0 ? 1 : 0;
}

} // namespace app
