#include "app/ScriptSession.h"

#include "app/CombatScriptCommands.h"
#include "app/ContextLossCommand.h"
#include "app/ScreenFit.h"
#include "engine/ads/AdScriptCommands.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <system_error>

namespace app {

ScriptSession::ScriptSession(const AppOptions& options, std::ostream& out,
                             engine::ScriptDriver::FrameStep windowFrame)
    : output_(out), game_(options),
      driver_(
          windowFrame ? windowFrame : [this](double seconds) { game_.engine().step(seconds); },
          options.fps, output_) {
    scenes::levels::registerCombatCommands(driver_);
    engine::ads::registerAdCommands(driver_);
    registerContextLoss(driver_, {});
    if (!windowFrame)
        game_.engine().system<ScreenFit>().use(options);
    driver_.setStartup([this] { game_.loadStartupScene(); });
}

std::optional<std::string> ScriptSession::read(const std::filesystem::path& script) {
    auto refuse = [&](const std::string& why) {
        std::cerr << "zedfall: cannot read the script " << script << ": " << why << "\n";
        return std::nullopt;
    };
    // Only a regular file is opened: a pipe with no writer or a device could block the open or
    // the read for good.
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(script, ec);
    if (std::filesystem::is_directory(status))
        return refuse("it is a directory");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return refuse("it is not a regular file");
    std::ifstream file(script, std::ios::binary);
    if (!file)
        return refuse(std::strerror(errno));
    // Read to one byte past the limit, so that a file grown past it is refused.
    const std::size_t limit = engine::ScriptParser::kMaxScriptBytes;
    std::string text(limit + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad())
        return refuse(std::strerror(errno));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > limit)
        return refuse("a script may hold at most " + std::to_string(limit / (1024 * 1024)) + " MB");
    return text;
}

} // namespace app
