#pragma once

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/MobileAdsTypes.h"

#include <atomic>
#include <memory>
#include <string>

namespace engine::ads {

class AdSystem;

/// The first network's rewarded video for one ad unit. Like an interstitial, one object loads and
/// shows one video. A video watched to its end raises the earned reward before it closes; its
/// events are raised on the SDK thread, so a handler that touches the game must hand its work
/// to the main thread (MobileAds::EventExecutor).
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
    struct Key {};

public:
    /// Main thread. An ad object lives no longer than the engine it was made in.
    static std::shared_ptr<RewardedAd> create(std::string adUnitId);
    RewardedAd(Key, std::string adUnitId);

    AdEvent<> OnAdLoaded;
    AdEvent<AdError> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<AdError> OnAdFailedToShow;
    AdEvent<Reward> OnUserEarnedReward;
    AdEvent<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_.load(); }
    /// Plays the loaded video; without one, raises OnAdFailedToShow.
    void Show();
    const std::string& adUnitId() const { return adUnitId_; }

    static constexpr const char* kRewardType = "reward";
    static constexpr double kRewardAmount = 1;

private:
    void ended(AdEnding ending);

    AdSystem& system_;
    std::string adUnitId_;
    std::atomic<bool> loaded_{false};
    bool requested_ = false;
    bool shown_ = false;
};

} // namespace engine::ads
