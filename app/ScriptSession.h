#pragma once

#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptOutput.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

/// A scenario run of the game, as `--headless --script` and `--screenshot --script` make it:
/// the headless output, the game, and the script driver with the game's own commands, which
/// loads the start-up scene before its first frame.
class ScriptSession {
public:
    ScriptSession(const AppOptions& options, std::ostream& out);

    /// The text of a scenario file; nothing (the reason printed) when it cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& script);

    GameSetup& game() { return game_; }
    engine::ScriptDriver& driver() { return driver_; }

private:
    engine::ScriptOutput output_; // made first, so it prints what the set-up logs
    GameSetup game_;
    engine::ScriptDriver driver_;
};

} // namespace app
