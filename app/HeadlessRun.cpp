/*
 * Runs the game without a window, driven either by a script or by the autopilot, and passes the
 * result through GameSetup::finish.
 */
#include "app/HeadlessRun.h"

#include "app/GameSetup.h"
#include "app/ScreenFit.h"
#include "app/ScriptSession.h"
#include "app/autopilot/Autopilot.h"

#include <iostream>

namespace app {

int runScript(const AppOptions& options) {
    // Read before the session exists, so an unreadable script ends the run without taking the data
    // directory's lock.
    std::optional<std::string> script = ScriptSession::read(options.script);
    if (!script)
        return 2;
    ScriptSession session(options, std::cout);
    int code = session.driver().run(*script).exitCode();
    return session.game().finish(code);
}

int runAutopilot(const AppOptions& options) {
    autopilot::EventLog log(std::cout); // first: it also prints what the set-up reports
    GameSetup game(options);
    // Set before the start-up scene loads, so its first layout already has the requested size.
    game.engine().system<ScreenFit>().use(options);
    autopilot::Autopilot::Settings settings;
    settings.levels = options.levels.value_or(settings.levels);
    settings.fps = options.fps;
    settings.seed = options.seed.value_or(settings.seed);
    autopilot::Autopilot pilot(game.engine(), settings, log);
    game.loadStartupScene();
    int code = pilot.run();
    return game.finish(code);
}

} // namespace app
