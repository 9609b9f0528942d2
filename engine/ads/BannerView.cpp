/*
 * Connects a banner object to its overlay entry in AdSystem. The factory registers the entry, the
 * destructor removes it, and the visibility and position calls only change it by id. Loads and
 * taps become timers owned by the banner, whose events are raised on the SDK thread.
 */
#include "engine/ads/BannerView.h"

#include "engine/ads/AdSystem.h"
#include "engine/ads/MobileAds.h"

namespace engine::ads {

std::shared_ptr<BannerView> BannerView::create(std::string adUnitId, AdSize size,
                                               AdPosition position) {
    auto banner = std::make_shared<BannerView>(Key{}, std::move(adUnitId), size, position);
    // The ad system stores the click handler, so a shared reference there would keep the banner
    // alive and its destructor would never remove the overlay.
    std::weak_ptr<BannerView> self = banner;
    AdOverlay overlay;
    overlay.network = MobileAds::kNetworkName;
    overlay.width = size.width;
    overlay.height = size.height;
    overlay.position = position;
    banner->overlayId_ = banner->system_.addBanner(overlay, [self] {
        if (auto view = self.lock())
            view->clicked();
    });
    return banner;
}

BannerView::BannerView(Key, std::string adUnitId, AdSize, AdPosition)
    : system_(AdSystem::current()), adUnitId_(std::move(adUnitId)) {}

BannerView::~BannerView() {
    system_.removeBanner(overlayId_);
}

void BannerView::LoadAd(const AdRequest&) {
    // The outcome is drawn at request time on the calling thread, which keeps the random generator
    // off the SDK thread.
    bool filled = system_.fills(system_.mobileAds, adUnitId_);
    system_.schedule(
        system_.mobileAds.loadDelay, weak_from_this(),
        [this, filled] {
            if (filled) {
                // Marked before the event is raised, so a handler that lists the overlays already
                // finds the banner there unless it is hidden.
                system_.setBannerLoaded(overlayId_);
                OnAdLoaded.raise();
            } else {
                OnAdFailedToLoad.raise(AdError{"No fill"});
            }
        },
        AdSystem::Deliver::SdkThread);
}

void BannerView::Show() {
    system_.setBannerVisible(overlayId_, true);
}

void BannerView::Hide() {
    system_.setBannerVisible(overlayId_, false);
}

void BannerView::SetPosition(AdPosition position) {
    system_.setBannerPosition(overlayId_, position);
}

void BannerView::clicked() {
    // The ad opens in the browser and the player comes back.
    system_.schedule(
        0, weak_from_this(),
        [this] {
            // Both events share one timer, which keeps opening before closing.
            OnAdOpening.raise();
            OnAdClosed.raise();
        },
        AdSystem::Deliver::SdkThread);
}

} // namespace engine::ads
