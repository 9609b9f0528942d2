#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/ScreenPicture.h"

#include <memory>

namespace engine {

/// The running engine's door to the platform: the desktop stand-in unless another is installed.
class PlatformBridge : public EngineSystem {
public:
    PlatformBridge();

    Platform& platform() { return *platform_; }
    /// The desktop stand-in, or null when another platform is installed.
    DesktopPlatform* desktop() { return dynamic_cast<DesktopPlatform*>(platform_.get()); }
    void install(std::unique_ptr<Platform> platform) { platform_ = std::move(platform); }
    /// What saves a picture of the screen; null until the front end installs one.
    ScreenPicture* screenPicture() { return picture_.get(); }
    void installScreenPicture(std::unique_ptr<ScreenPicture> picture) {
        picture_ = std::move(picture);
    }

    /// The current engine's platform.
    static Platform& current();
    /// The current engine's bridge.
    static PlatformBridge& currentBridge();

private:
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<ScreenPicture> picture_;
};

} // namespace engine
