#include "app/WindowRun.h"

#include "app/HeadlessRun.h"

#include <iostream>

namespace app {

int runWindow(const AppOptions& options) {
    if (options.mode == RunMode::Screenshot) {
        std::cerr << "zedfall: --screenshot needs the front end's renderer, which is not "
                     "available yet\n";
        return 1;
    }
    std::cerr << "zedfall: the window is not available yet; running headless instead\n";
    return runStartupCheck(options);
}

} // namespace app
