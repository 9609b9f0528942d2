#pragma once

#include "app/AppOptions.h"

namespace app {

/// `--headless --script FILE`: runs the scenario; 1 when an expect failed or a command could
/// not run, 2 when the script cannot be read.
int runScript(const AppOptions& options);

/// `--headless` without a script: the autopilot plays the game and prints what happens; 0
/// when it reached its number of level results cleanly, 1 otherwise.
int runAutopilot(const AppOptions& options);

} // namespace app
