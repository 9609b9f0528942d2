#pragma once

#include "app/AppOptions.h"
#include "app/autopilot/EventLog.h"
#include "app/autopilot/Fighter.h"
#include "app/autopilot/Hands.h"
#include "app/autopilot/MenuPlayer.h"
#include "app/autopilot/ProgressWatch.h"
#include "app/autopilot/ScreenReader.h"
#include "engine/time/Clock.h"

#include <cstdint>
#include <random>

namespace engine {
class Engine;
}

namespace app::autopilot {

/// The game playing itself as a player would, on the virtual clock: it waits out the start-up
/// screen, goes through the menus, buys a better weapon when the coins allow, picks the highest
/// open level, reads the objective, fights, and takes each result as it comes (next level after
/// a win, try again after a defeat, a video when the time runs out), printing what happens.
class Autopilot {
public:
    struct Settings {
        static constexpr int kDefaultLevels = 3;
        static constexpr std::uint32_t kDefaultSeed = 1;
        int levels = kDefaultLevels; // stop after this many level results
        int fps = AppOptions::kDefaultFps;
        std::uint32_t seed = kDefaultSeed; // the autopilot's own choices
    };

    /// `log` prints what happens; made before the game, it also shows what the set-up reports.
    Autopilot(engine::Engine& engine, Settings settings, EventLog& log);

    /// Plays until `levels` results have come up and prints a summary. 0 then; 1 when the game
    /// got stuck, quit or logged an error on the way.
    int run();

private:
    enum class Outcome { Done, Stuck, Quit };

    Outcome play();
    void act(Screen screen, double now);
    void summary(Outcome outcome);

    engine::Engine& engine_;
    Settings settings_;
    engine::VirtualClock clock_;
    std::mt19937 random_;
    EventLog& log_;
    ScreenReader reader_;
    Hands hands_;
    ProgressWatch watch_;
    MenuPlayer menus_;
    Fighter fighter_;
};

} // namespace app::autopilot
