#pragma once

#include "app/AppOptions.h"

namespace app {

/// Plays in a window, or with --screenshot renders offscreen and saves the picture. The front
/// end fills this in; it is the only place app/ reaches the front end.
int runWindow(const AppOptions& options);

} // namespace app
