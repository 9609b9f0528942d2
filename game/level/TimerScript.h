#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

/// The level timer: counts whole seconds down on real time while the level runs (bullet time
/// does not slow it; the pause stops it) and shows minutes and seconds. The
/// first time it reaches 0 it opens the watch-video offer; the second time the level fails.
/// The last seconds read red and beat.
class TimerScript : public engine::Component {
public:
    static constexpr const char* kTypeName = "TimerScript";
    static void reflect(engine::TypeBuilder<TimerScript>& t);

    static constexpr float kTickSeconds = 1.0f;
    /// In the last seconds the time reads red and beats once a tick.
    static constexpr float kWarningSeconds = 10;
    static constexpr float kBeatScale = 1.25f;
    static constexpr float kBeatSettle = 6; // per second, back towards its size

    /// Seconds left; whole numbers only, or the countdown passes 0 and stops.
    float timeLeft = 10;
    engine::Ref<engine::Text> text;
    /// A one-second tick is under way.
    bool clock = false;
    /// The watch-video offer has not been used in this level.
    bool check = false;
    bool LevelCompleteOrFailed = false;
    /// The time the level's clock started from, and the whole seconds it has run; 0 before it
    /// starts.
    float startSeconds = 0;
    int secondsPlayed = 0;

    void Start() override;
    void Update() override;

private:
    engine::Routine Wait();
    engine::Routine realSecond();
    void UpdateTimer();
    void settleBeat();

    engine::Color calm_; // the time's colour before the warning
};
