#pragma once

#include "app/balance/BalanceOptions.h"
#include "engine/log/Log.h"
#include "frontend/platform/SafeArea.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

enum class RunMode {
    Window,     // play in a window, a scenario script on the wall clock if one is given
    Autopilot,  // --headless: no window, the game plays itself
    Script,     // --headless --script FILE
    Screenshot, // --screenshot FILE --at SECONDS [--script FILE]
    Balance,    // --balance: simulated people play the levels, the results tabled
};

/// Everything the command line says.
struct AppOptions {
    static constexpr int kDefaultFps = 60;

    RunMode mode = RunMode::Window;
    std::filesystem::path script; // empty when none was given
    std::optional<std::filesystem::path> dataDir;
    int fps = kDefaultFps;
    std::optional<std::uint32_t> seed; // the game's random streams, the ad simulators' fill
                                       // draws, the autopilot's choices
    std::string configUrl; // the remote ad configuration's address; empty: the built-in one
    engine::LogLevel logLevel = engine::LogLevel::Warning;
    std::filesystem::path screenshot;
    double screenshotAt = 0;
    std::optional<int> levels;     // level results the autopilot plays to
    std::filesystem::path journal; // where the journal is copied; empty: nowhere
    struct Size {
        int width = 1280, height = 720;
    };
    std::optional<Size> size;         // the window's or the offscreen screen's pixels
    frontend::SafeArea safeArea;      // pixels kept clear of controls at each edge
    std::filesystem::path frameStats; // window runs: a line per presented frame; empty: none
    bool vsync = true;      // window runs: wait for the display's refresh (else run uncapped)
    std::optional<int> dpi; // the screen's dots per inch; else the display's, or 160
    balance::BalanceOptions balance;
    /// A screenshot shows the HUD as a player on mouse and keys sees it: no on-screen controls.
    bool mouseControls = false;
};

} // namespace app
