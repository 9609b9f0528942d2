#pragma once

#include "engine/platform/Intent.h"

#include <string>
#include <vector>

namespace engine {

/// The Android services the game reaches through the engine's bridge.
class Platform {
public:
    virtual ~Platform() = default;
    /// The game's current activity, by its class name.
    virtual std::string currentActivity() const = 0;
    /// Starts an intent from the current activity; the game gets no result back.
    virtual void startActivity(const Intent& intent) = 0;
    /// The package names the package manager lists, in its order.
    virtual std::vector<std::string> installedPackages() const = 0;
    /// Opens a link in the app that handles it or in the browser.
    virtual void openUrl(const std::string& url) = 0;
    /// Buzzes the device for `milliseconds`, where it has a vibrator.
    virtual void vibrate(int milliseconds) = 0;
};

} // namespace engine
