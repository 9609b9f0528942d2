#pragma once

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/MobileAdsTypes.h"

#include <memory>
#include <string>

namespace engine::ads {

class AdSystem;

/// The first network's banner for one ad unit, at a custom size and a screen position. It comes
/// on screen when an ad has loaded, unless hidden; Show and Hide only change whether it is shown.
/// Events are raised on the SDK thread.
class BannerView : public std::enable_shared_from_this<BannerView> {
    struct Key {};

public:
    /// Main thread. A banner lives no longer than the engine it was made in.
    static std::shared_ptr<BannerView> create(std::string adUnitId, AdSize size,
                                              AdPosition position);
    BannerView(Key, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    AdEvent<> OnAdLoaded;
    AdEvent<AdError> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    /// The overlay's id in the ad system, as its overlays list it.
    int overlayId() const { return overlayId_; }
    const std::string& adUnitId() const { return adUnitId_; }

private:
    void clicked();

    AdSystem& system_;
    std::string adUnitId_;
    int overlayId_ = 0;
};

} // namespace engine::ads
