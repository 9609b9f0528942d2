#pragma once

#include "engine/math/Vec.h"

namespace engine {

/// One segment of a debug view in world space, for the front end to draw over the scene.
struct DebugLine {
    Vec3 a;
    Vec3 b;
    Color color;
};

} // namespace engine
