#pragma once

#include "app/AppOptions.h"

namespace app {

/// `--headless --script FILE`: runs the scenario; 1 when an expect failed or a command could
/// not run, 2 when the script cannot be read.
int runScript(const AppOptions& options);

/// `--headless` without a script. The autopilot that plays the game is not built yet; until it
/// is, this start-up check runs the start-up scene for a while and prints every scene change
/// and log line. 1 when an error was logged.
int runStartupCheck(const AppOptions& options);

} // namespace app
