#pragma once

#include "app/AppOptions.h"

namespace app {

/// Plays in a window, or with --screenshot renders offscreen and saves the picture. The only
/// place app/ reaches the front end. Where no window can be opened (no display) and the
/// offscreen driver was not asked for, it says why and runs the headless autopilot instead.
int runWindow(const AppOptions& options);

} // namespace app
