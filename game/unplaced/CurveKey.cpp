/*
 * Evaluates a curve by walking its keys to the first pair that encloses `t`.
 */
#include "game/unplaced/CurveKey.h"

float CurveKey::evaluate(const std::vector<CurveKey>& keys, float t) {
    if (keys.empty())
        return 0;
    if (t <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            // With keys (0, 0) and (0.5, 2), t = 0.25 gives 0 + 2 * 0.25 / 0.5 = 1.
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}
