#pragma once

#include "app/AppOptions.h"

namespace app {

/// `--screenshot FILE --at S [--script FILE]`: plays offscreen at 1280x720 on the virtual
/// clock, the script driving when one is given, and saves the frame at S seconds as a PNG.
/// 0 when the picture was saved (and the script, if any, passed); 1 otherwise.
int runScreenshot(const AppOptions& options);

} // namespace app
