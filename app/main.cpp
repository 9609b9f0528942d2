/*
 * Parses the command line and hands the options to the run for the chosen mode, whose return value
 * becomes the exit code; help exits with 0 and a bad command line with 2.
 */
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"

#include <iostream>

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
    const app::AppOptions& options = *line.options;
    switch (options.mode) {
    case app::RunMode::Script:
        return app::runScript(options);
    case app::RunMode::Autopilot:
        return app::runAutopilot(options);
    case app::RunMode::Window:
    // Both modes share runWindow.
    case app::RunMode::Screenshot:
        break;
    }
    return app::runWindow(options);
}
