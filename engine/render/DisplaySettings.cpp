/*
 * Reads the display settings from the store once, at construction, and writes each later change
 * back at once. Both directions pass through the same range helpers, so the store receives the
 * corrected value and not the raw argument.
 */
#include "engine/render/DisplaySettings.h"

#include "engine/store/Store.h"

#include <algorithm>

namespace engine {

namespace {

int clampScale(int percent) {
    return std::clamp(percent, DisplaySettings::kMinRenderScale, DisplaySettings::kMaxRenderScale);
}

// A positive request of whatever size becomes the battery cap, so 60 and 10 both give 30; zero and
// negatives give 0.
int knownCap(int framesPerSecond) {
    return framesPerSecond > 0 ? DisplaySettings::kBatteryFrameCap : 0;
}

} // namespace

// store_ is declared first, so it is bound before the other members read through it.
DisplaySettings::DisplaySettings()
    : store_(currentStore()),
      renderScale_(clampScale(store_.getInt(kRenderScaleKey, kMaxRenderScale))),
      dynamicScale_(store_.getInt(kDynamicScaleKey, 0) != 0),
      frameCap_(knownCap(store_.getInt(kFrameCapKey, 0))) {}

void DisplaySettings::setRenderScale(int percent) {
    renderScale_ = clampScale(percent);
    store_.setInt(kRenderScaleKey, renderScale_);
}

void DisplaySettings::setDynamicScale(bool on) {
    dynamicScale_ = on;
    store_.setInt(kDynamicScaleKey, on ? 1 : 0);
}

void DisplaySettings::setFrameCap(int framesPerSecond) {
    frameCap_ = knownCap(framesPerSecond);
    store_.setInt(kFrameCapKey, frameCap_);
}

} // namespace engine
