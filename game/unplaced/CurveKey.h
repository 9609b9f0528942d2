// Kept though no scene places it: the key type of LightBehaviorAuto's flicker curve.
#pragma once

#include "engine/core/Reflect.h"

#include <vector>

/// One key of a curve over normalised time: the value it takes at `time`.
struct CurveKey {
    static constexpr const char* kTypeName = "CurveKey";
    static void reflect(engine::TypeBuilder<CurveKey>& t) {
        t.field("time", &CurveKey::time).field("value", &CurveKey::value);
    }

    float time = 0;
    float value = 0;

    /// The curve through `keys` (sorted by time) at `t`: straight between keys, held flat
    /// before the first and after the last; 0 without keys.
    static float evaluate(const std::vector<CurveKey>& keys, float t);
};
