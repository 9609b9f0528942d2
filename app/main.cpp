#include "app/CommandLine.h"
#include "app/DataDirLock.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"
#include "app/balance/BalanceRunner.h"

#include <iostream>

namespace {

int run(const app::AppOptions& options) {
    switch (options.mode) {
    case app::RunMode::Script:
        return app::runScript(options);
    case app::RunMode::Autopilot:
        return app::runAutopilot(options);
    case app::RunMode::Balance:
        return app::balance::runBalance(options.balance, std::cout, std::cerr);
    case app::RunMode::Window:
    case app::RunMode::Screenshot:
        break;
    }
    return app::runWindow(options);
}

} // namespace

int main(int argc, char** argv) {
    app::CommandLine line =
        app::CommandLine::parse({const_cast<const char* const*>(argv) + 1, std::size_t(argc - 1)});
    if (line.help) {
        std::cout << app::CommandLine::usage();
        return 0;
    }
    if (!line.options) {
        std::cerr << "zedfall: " << line.error << "\n" << app::CommandLine::usage();
        return 2;
    }
    try {
        return run(*line.options);
    } catch (const app::DataDirLock::Busy& busy) {
        // A second copy would save over the first one's newer progress when it quits. The
        // window, if one was open, has closed by now.
        app::reportStartFailure(line.options->mode, busy.what());
        return 1;
    }
}
