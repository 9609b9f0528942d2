#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/platform/DesktopPlatform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Pixels of the screen as the window last drew it: rows from the top, RGBA.
struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The running engine's door to the platform: the desktop stand-in unless another is installed.
class PlatformBridge : public EngineSystem {
public:
    PlatformBridge();

    Platform& platform() { return *platform_; }
    /// The desktop stand-in, or null when another platform is installed.
    DesktopPlatform* desktop() { return dynamic_cast<DesktopPlatform*>(platform_.get()); }
    void install(std::unique_ptr<Platform> platform) { platform_ = std::move(platform); }
    /// The window fills this to read back the last drawn frame; false when it has none.
    std::function<bool(ScreenPixels&)> screenCapture;

    /// The current engine's platform.
    static Platform& current();
    /// The current engine's bridge.
    static PlatformBridge& currentBridge();

private:
    std::unique_ptr<Platform> platform_;
};

} // namespace engine
