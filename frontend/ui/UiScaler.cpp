/*
 * Turns a drawable size in pixels into one scale factor and the canvas it covers; the constructor
 * and setters all finish in setDrawable, which works out both together.
 */
#include "frontend/ui/UiScaler.h"

#include <algorithm>
#include <cmath>

namespace frontend {

UiScaler::UiScaler(engine::Vec2 reference, float match)
    : reference_(reference), match_(engine::clamp01(match)) {
    setDrawable(int(reference.x), int(reference.y));
}

void UiScaler::setMatch(float match) {
    match_ = engine::clamp01(match);
    setDrawable(int(drawable_.x), int(drawable_.y));
}

void UiScaler::setMaxScale(float pixelsPerUnit) {
    maxScale_ = std::max(pixelsPerUnit, 0.0f);
    setDrawable(int(drawable_.x), int(drawable_.y));
}

void UiScaler::setDrawable(int widthPx, int heightPx) {
    drawable_ = {float(std::max(widthPx, 1)), float(std::max(heightPx, 1))};
    float byWidth = std::log2(drawable_.x / reference_.x);
    float byHeight = std::log2(drawable_.y / reference_.y);
    // A 2560x720 drawable on the 1280x720 reference gives logs 1 and 0; match 0.5 blends them to
    // 0.5, a scale of about 1.41.
    scale_ = std::exp2(engine::lerp(byWidth, byHeight, match_));
    if (maxScale_ > 0)
        scale_ = std::min(scale_, maxScale_);
    canvas_ = drawable_ * (1 / scale_);
}

} // namespace frontend
