#pragma once

#include "engine/math/Vec.h"

namespace frontend {

/// How the window's coordinates map onto the UI canvas: window points (mouse events) and
/// normalised points (touch events) to canvas units.
struct PointerSpace {
    engine::Vec2 windowSize{1280, 720};
    engine::Vec2 drawableSize{1280, 720};
    float uiScale = 1; // drawable pixels per canvas unit

    engine::Vec2 fromWindow(engine::Vec2 p) const {
        float sx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1;
        float sy = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1;
        return {p.x * sx / uiScale, p.y * sy / uiScale};
    }
    engine::Vec2 fromNormalised(engine::Vec2 p) const {
        return {p.x * drawableSize.x / uiScale, p.y * drawableSize.y / uiScale};
    }
    engine::Vec2 canvasSize() const { return drawableSize * (1 / uiScale); }
};

} // namespace frontend
