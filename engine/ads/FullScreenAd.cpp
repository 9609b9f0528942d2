/*
 * Carries a one-shot ad from request to close for the kinds derived from it. LoadAd schedules the
 * outcome, open claims the screen and clears the loaded mark, and the end handler leads to closed.
 * Events are raised through timers this object owns, so they lapse if it is destroyed first.
 */
#include "engine/ads/FullScreenAd.h"

#include "engine/ads/AdSystem.h"
#include "engine/ads/MobileAds.h"
#include "engine/log/Log.h"

namespace engine::ads {

FullScreenAd::FullScreenAd(std::string adUnitId, const char* objectName)
    : system_(AdSystem::current()), adUnitId_(std::move(adUnitId)), objectName_(objectName) {}

void FullScreenAd::raiseLater(std::function<void()> raise) {
    system_.schedule(0, weak_from_this(), std::move(raise), AdSystem::Deliver::SdkThread);
}

void FullScreenAd::LoadAd(const AdRequest&) {
    // A failed load uses up the object too, because the mark is not cleared.
    if (requested_) {
        Log::warning("MobileAds: ", objectName_, " loads only once; make a new one");
        return;
    }
    requested_ = true;
    bool filled = system_.fills(system_.mobileAds, adUnitId_);
    system_.schedule(
        system_.mobileAds.loadDelay, weak_from_this(),
        [this, filled] {
            if (filled) {
                loaded_.store(true);
                OnAdLoaded.raise();
            } else {
                OnAdFailedToLoad.raise(AdError{"No fill"});
            }
        },
        AdSystem::Deliver::SdkThread);
}

bool FullScreenAd::open(AdKind kind, double seconds) {
    AdOverlay overlay;
    overlay.kind = kind;
    overlay.network = MobileAds::kNetworkName;
    overlay.duration = seconds;
    // A weak reference, so an ad on screen does not keep its object alive; if the object has gone,
    // the ending is ignored.
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    bool opened = system_.openFullScreen(overlay, [self](AdEnding ending) {
        if (auto ad = self.lock())
            ad->closed(ending);
    });
    if (!opened)
        return false;
    // Set only once the ad is up, so a refused ad stays loaded and can be shown later.
    shown_ = true;
    loaded_.store(false);
    raiseLater([this] { OnAdOpening.raise(); });
    return true;
}

void FullScreenAd::closed(AdEnding ending) {
    // The kind's own events are scheduled first and so get lower order numbers, which puts them
    // ahead of OnAdClosed at the same due time.
    beforeClosed(ending);
    raiseLater([this] { OnAdClosed.raise(); });
}

} // namespace engine::ads
