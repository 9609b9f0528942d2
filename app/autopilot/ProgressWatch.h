#pragma once

#include "app/autopilot/ScreenReader.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

class EnemyHandler;

namespace app::autopilot {

class EventLog;

/// Watches what a player would notice change from one frame to the next and logs it: the
/// scene, the level's panels, each kill with the running count, coins earned and spent, weapons
/// bought, progress saved, level results and the time scale. It keeps the run's tally.
class ProgressWatch {
public:
    ProgressWatch(engine::Engine& engine, const ScreenReader& reader, EventLog& log)
        : engine_(engine), reader_(reader), log_(log) {}

    void observe(Screen screen);
    /// Real time of the last level result, or a negative number before the first.
    double lastResultAt() const { return lastResultAt_; }

private:
    void scene(double now);
    void panels(Screen screen, double now);
    void result(Screen screen, double now);
    void kills(double now);
    void record(double now);
    void timeScale(double now);

    engine::Engine& engine_;
    const ScreenReader& reader_;
    EventLog& log_;
    std::string scene_;
    /// The level's kill counter: a new one means the level scene was loaded again.
    engine::Ref<EnemyHandler> counter_;
    Screen screen_ = Screen::None; // the last screen that was not an ad
    int kills_ = 0;
    double playStartedAt_ = -1;
    double lastResultAt_ = -1;
    bool haveRecord_ = false;
    int coins_ = 0;
    int completed_ = 0;
    std::vector<bool> owned_;
    float shownScale_ = 1; // the time scale the log last gave
    float lastScale_ = 1;  // the time scale of the previous frame
};

} // namespace app::autopilot
