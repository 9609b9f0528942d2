#include "engine/ads/InterstitialAd.h"

#include "engine/ads/AdSystem.h"
#include "engine/ads/MobileAds.h"
#include "engine/log/Log.h"

namespace engine::ads {

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string adUnitId) {
    return std::make_shared<InterstitialAd>(Key{}, std::move(adUnitId));
}

InterstitialAd::InterstitialAd(Key, std::string adUnitId)
    : system_(AdSystem::current()), adUnitId_(std::move(adUnitId)) {}

void InterstitialAd::raise(const AdEvent<>& event) {
    system_.schedule(
        0, weak_from_this(), [&event] { event.raise(); }, AdSystem::Deliver::SdkThread);
}

void InterstitialAd::LoadAd(const AdRequest&) {
    if (requested_) {
        Log::warning("MobileAds: an interstitial object loads only once; make a new one");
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

void InterstitialAd::Show() {
    if (!loaded_.load() || shown_) {
        Log::warning("MobileAds: interstitial is not ready to be shown");
        return;
    }
    AdOverlay overlay;
    overlay.kind = AdKind::Interstitial;
    overlay.network = MobileAds::kNetworkName;
    overlay.duration = system_.mobileAds.interstitialSeconds;
    std::weak_ptr<InterstitialAd> self = weak_from_this();
    bool opened = system_.openFullScreen(overlay, [self](AdEnding) {
        if (auto ad = self.lock())
            ad->raise(ad->OnAdClosed);
    });
    if (!opened) {
        Log::warning("MobileAds: another ad is on screen; the interstitial is not shown");
        return;
    }
    shown_ = true;
    loaded_.store(false);
    raise(OnAdOpening);
}

} // namespace engine::ads
