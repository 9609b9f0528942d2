#pragma once

#include "app/AppOptions.h"

#include <string>

namespace app {

/// Plays in a window, or with --screenshot renders offscreen and saves the picture. The only
/// place app/ reaches the front end. Where no window can be opened (no display) and the
/// offscreen driver was not asked for, it says why and runs the headless autopilot instead.
int runWindow(const AppOptions& options);

/// Whether a fault that stops the program before play also shows in a message box: a player
/// who starts a windowed run from a desktop launcher reads no stderr. Never for headless and
/// screenshot runs, nor when SDL_VIDEODRIVER (`videoDriver`, null when unset) asks for a driver
/// that shows nothing.
bool startFailureBoxWanted(RunMode mode, const char* videoDriver);

/// Says why the program stops before play: on stderr, and in a message box titled as the
/// window where startFailureBoxWanted and a display allow.
void reportStartFailure(RunMode mode, const std::string& message);

} // namespace app
