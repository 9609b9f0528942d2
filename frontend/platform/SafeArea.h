#pragma once

#include "engine/math/Vec.h"

namespace frontend {

/// The screen's margins that controls must keep out of (a notch, a camera hole, rounded
/// corners), in pixels from each edge. The 3D view and backdrops still fill them.
struct SafeArea {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SafeArea&) const = default;
    /// Left and top, in canvas units of `uiScale` pixels.
    engine::Vec2 minInset(float uiScale) const {
        return engine::Vec2{float(left), float(top)} * (1 / uiScale);
    }
    /// Right and bottom, in canvas units.
    engine::Vec2 maxInset(float uiScale) const {
        return engine::Vec2{float(right), float(bottom)} * (1 / uiScale);
    }
};

} // namespace frontend
