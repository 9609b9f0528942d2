#pragma once

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/MobileAdsTypes.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace engine::ads {

class AdSystem;

/// What the first network's interstitial and rewarded video share: one object loads one ad for
/// one ad unit and shows it once; once shown it never reports itself loaded again, and a new
/// object is made for the next one. Its events are raised on the SDK thread; subscribe before
/// loading.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdEvent<> OnAdLoaded;
    AdEvent<AdError> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_.load(); }
    const std::string& adUnitId() const { return adUnitId_; }

protected:
    /// Main thread. `objectName` names the kind in warnings ("an interstitial object").
    FullScreenAd(std::string adUnitId, const char* objectName);

    AdSystem& system() const { return system_; }
    /// Loaded and not shown yet.
    bool readyToShow() const { return loaded_.load() && !shown_; }
    /// Puts the loaded ad on screen for `seconds` and raises OnAdOpening; false when another ad
    /// is on screen.
    bool open(AdKind kind, double seconds);
    /// Raises an event on the SDK thread in the next timer pass, unless this object has gone.
    void raiseLater(std::function<void()> raise);

private:
    /// What the kind raises when the ad leaves the screen, before OnAdClosed.
    virtual void beforeClosed(AdEnding) {}
    void closed(AdEnding ending);

    AdSystem& system_;
    std::string adUnitId_;
    const char* objectName_;
    std::atomic<bool> loaded_{false};
    bool requested_ = false;
    bool shown_ = false;
};

} // namespace engine::ads
