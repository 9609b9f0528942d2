#include "app/ScriptSession.h"

#include "app/CombatScriptCommands.h"
#include "app/ContextLossCommand.h"
#include "app/ScreenFit.h"
#include "engine/ads/AdScriptCommands.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

ScriptSession::ScriptSession(const AppOptions& options, std::ostream& out)
    : output_(out), game_(options), driver_(game_.engine(), options.fps, output_) {
    scenes::levels::registerCombatCommands(driver_);
    engine::ads::registerAdCommands(driver_);
    registerContextLoss(driver_, {});
    game_.engine().system<ScreenFit>().use(options);
    driver_.setStartup([this] { game_.loadStartupScene(); });
}

std::optional<std::string> ScriptSession::read(const std::filesystem::path& script) {
    std::ifstream file(script, std::ios::binary);
    if (!file) {
        std::cerr << "zedfall: cannot read the script " << script << ": " << std::strerror(errno)
                  << "\n";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace app
