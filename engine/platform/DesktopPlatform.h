#pragma once

#include "engine/platform/Platform.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The desktop stand-in for Android: every intent goes to the journal, shared text goes to the
/// clipboard, a buzz is only journalled, and only configured packages count as installed.
class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(std::string activity) : activity_(std::move(activity)) {}

    std::string currentActivity() const override { return activity_; }
    void startActivity(const Intent& intent) override;
    std::vector<std::string> installedPackages() const override { return packages_; }
    void openUrl(const std::string& url) override;
    /// A desktop has no vibrator: the buzz is only journalled, as "vibrate MS".
    void vibrate(int milliseconds) override;

    void setInstalledPackages(std::vector<std::string> packages) {
        packages_ = std::move(packages);
    }
    /// The window fills this with the system clipboard; without it the text stays in memory.
    std::function<void(const std::string&)> clipboardHook;
    const std::string& clipboard() const { return clipboard_; }

private:
    std::string activity_;
    std::vector<std::string> packages_;
    std::string clipboard_;
};

} // namespace engine
