#pragma once

#include "engine/ads/AdEvent.h"
#include "engine/ads/MobileAdsTypes.h"

#include <atomic>
#include <memory>
#include <string>

namespace engine::ads {

class AdSystem;

/// The first network's full-screen ad for one ad unit. One object loads and shows one ad: once
/// shown it never reports itself loaded again, and a new object is made for the next one.
/// Its events are raised on the SDK thread; subscribe before loading.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
    struct Key {};

public:
    /// Main thread. An ad object lives no longer than the engine it was made in.
    static std::shared_ptr<InterstitialAd> create(std::string adUnitId);
    InterstitialAd(Key, std::string adUnitId);

    AdEvent<> OnAdLoaded;
    AdEvent<AdError> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_.load(); }
    /// Shows the loaded ad full-screen; an ad that is not loaded is not shown.
    void Show();
    const std::string& adUnitId() const { return adUnitId_; }

private:
    void raise(const AdEvent<>& event);

    AdSystem& system_;
    std::string adUnitId_;
    std::atomic<bool> loaded_{false};
    bool requested_ = false;
    bool shown_ = false;
};

} // namespace engine::ads
