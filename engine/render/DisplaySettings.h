#pragma once

#include "engine/runtime/EngineSystem.h"

#include <algorithm>

namespace engine {

class Engine;

/// How the screen is drawn, as the player set it: the 3D view's resolution and the frame pace.
/// The front end reads it every frame; the UI is always drawn at the screen's own resolution.
class DisplaySettings : public EngineSystem {
public:
    static constexpr int kMinRenderScale = 50; // percent of the screen's resolution
    static constexpr int kMaxRenderScale = 100;
    static constexpr int kBatteryFrameCap = 30;

    explicit DisplaySettings(Engine&) {}

    /// The 3D view's resolution in percent; a dynamic scale moves below it, never above.
    int renderScale() const { return renderScale_; }
    void setRenderScale(int percent) {
        renderScale_ = std::clamp(percent, kMinRenderScale, kMaxRenderScale);
    }
    /// Lowers the scale while frames run over their budget and raises it when there is room.
    bool dynamicScale = false;
    /// Frames a second at most; 0 leaves the pace to the display (vsync).
    int frameCap = 0;

private:
    int renderScale_ = kMaxRenderScale;
};

} // namespace engine
