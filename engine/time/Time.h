#pragma once

#include <cstdint>

namespace engine {

/// The engine's clocks for one frame. Game time is scaled by the time scale; real time is not.
struct TimeState {
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    double realtime = 0; // since start-up, unscaled
    double gameTime = 0; // scaled by the time scale
    double levelLoadGameTime = 0;
    double fixedAccumulator = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    std::uint64_t frameCount = 0;
    /// Frames come from the wall clock (the window). Otherwise they come from a virtual clock,
    /// and work on other threads is waited for where the game asks for it, so runs repeat.
    bool wallClock = false;

    /// Advances the clocks by one frame of `realSeconds`.
    void beginFrame(double realSeconds);
};

/// Game code's view of the current engine's clocks.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float time();
    static double timeAsDouble();
    static double realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float timeScale();
    /// Negative scales are refused with an error; 0 stops game time.
    static void setTimeScale(float scale);
    static std::uint64_t frameCount();
    /// See TimeState::wallClock; false when no engine runs.
    static bool wallClock();
};

/// The running engine's clock. Defined with the engine, in engine/runtime/.
TimeState& currentTime();
/// The running engine's clock, or null while no engine runs.
TimeState* runningTime();

} // namespace engine
