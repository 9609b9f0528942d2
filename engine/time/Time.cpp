/*
 * Advances the running engine's clocks by a frame and gives game code static access to them. Time
 * keeps no state of its own: its functions read and write the shared TimeState. A new time scale
 * thus reaches deltaTime() with the next beginFrame().
 */
#include "engine/time/Time.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void TimeState::beginFrame(double realSeconds) {
    ++frameCount;
    realtime += realSeconds;
    // A 2 s frame at scale 0.5 adds 2 to realtime but is capped to 1/3 here, so gameTime gains
    // 1/6.
    unscaledDeltaTime = std::min(static_cast<float>(realSeconds), kMaxDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    gameTime += deltaTime;
    // The first frame seeds the average; later ones move it a fifth of the way to deltaTime.
    smoothDeltaTime =
        frameCount == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
}

namespace {
TimeState& state() {
    return currentTime();
}
} // namespace

float Time::deltaTime() {
    return state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return state().smoothDeltaTime;
}
float Time::time() {
    return static_cast<float>(state().gameTime);
}
double Time::timeAsDouble() {
    return state().gameTime;
}
double Time::realtimeSinceStartup() {
    return state().realtime;
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(state().gameTime - state().levelLoadGameTime);
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}

void Time::setFixedDeltaTime(float seconds) {
    // The negated test refuses NaN too.
    if (!(seconds > 0)) {
        Log::error("Time.fixedDeltaTime must be above 0; ", seconds, " ignored");
        return;
    }
    state().fixedDeltaTime = seconds;
}

float Time::timeScale() {
    return state().timeScale;
}

void Time::setTimeScale(float scale) {
    if (!(scale >= 0)) {
        Log::error("Time.timeScale is out of range. Must be greater than or equal to 0; ", scale,
                   " ignored");
        return;
    }
    state().timeScale = scale;
}

std::uint64_t Time::frameCount() {
    return state().frameCount;
}

bool Time::wallClock() {
    TimeState* time = runningTime();
    return time && time->wallClock;
}

} // namespace engine
