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

/// A scenario run of the game, as `--headless --script`, `--screenshot --script` and a window's
/// `--script` make it: the headless output, the game, and the script driver with the game's own
/// commands, which loads the start-up scene before its first frame.
class ScriptSession {
public:
    /// Each frame the script advances is an engine step on the virtual clock, the canvases laid
    /// out for the screen the options give; or `windowFrame`, which steps and lays out by itself.
    ScriptSession(const AppOptions& options, std::ostream& out,
                  engine::ScriptDriver::FrameStep windowFrame = {});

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
