#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class Store;

/// How the screen is drawn, as the player set it: the 3D view's resolution and the frame pace,
/// kept in the store. The front end reads it every frame; the UI is always drawn at the screen's
/// own resolution.
class DisplaySettings : public EngineSystem {
public:
    static constexpr int kMinRenderScale = 50; // percent of the screen's resolution
    static constexpr int kMaxRenderScale = 100;
    static constexpr int kBatteryFrameCap = 30;
    static constexpr const char* kRenderScaleKey = "RenderScale";      // percent
    static constexpr const char* kDynamicScaleKey = "RenderScaleAuto"; // 0 or 1
    static constexpr const char* kFrameCapKey = "FrameCap";            // 0 (vsync) or 30

    /// Reads the stored settings, each brought within its range.
    DisplaySettings();

    /// The 3D view's resolution in percent; the automatic mode moves below it, never above.
    int renderScale() const { return renderScale_; }
    void setRenderScale(int percent);
    /// Lowers the scale while frames run over their budget and raises it when there is room.
    bool dynamicScale() const { return dynamicScale_; }
    void setDynamicScale(bool on);
    /// Frames a second at most: 0 leaves the pace to the display (vsync), else the battery cap.
    int frameCap() const { return frameCap_; }
    void setFrameCap(int framesPerSecond);

private:
    Store& store_;
    int renderScale_;
    bool dynamicScale_;
    int frameCap_;
};

} // namespace engine
