/*
 * Measures frame times between successive steady-clock readings, so changes to the system time do
 * not disturb them.
 */
#include "engine/time/Clock.h"

namespace engine {

double WallClock::nextFrame() {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        // There is no earlier reading to subtract yet.
        return 1.0 / 60.0;
    }
    double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

} // namespace engine
