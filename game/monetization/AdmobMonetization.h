#pragma once

#include "engine/ads/AdOverlay.h"
#include "engine/ads/MainThreadExecutor.h"
#include "engine/ads/MobileAdsTypes.h"
#include "game/monetization/AdsManager.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::ads {
class InterstitialAd;
class RewardedAd;
class BannerView;
} // namespace engine::ads

/// The first ad network's wrapper: either one price tier's interstitial and rewarded video, or
/// the small and the big banner. Every request makes a new ad object; banners are made once.
class AdmobMonetization : public AdsManager {
public:
    using AdPosition = engine::ads::AdPosition;

    AdmobMonetization(std::string IntId, std::string RewId);
    AdmobMonetization(std::string BanId, std::string BBId, int BanW, int BanH, int BBW, int BBH);
    ~AdmobMonetization() override;

    std::string InterstitialAdID;
    std::string RewardedAdID;
    std::string BannerAdId;
    std::string BigBannerAdId;
    std::shared_ptr<engine::ads::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::ads::RewardedAd> rewardedAd;
    std::shared_ptr<engine::ads::BannerView> bannerAd;
    std::shared_ptr<engine::ads::BannerView> bigbannerAd;
    int BannerWidth = 0;
    int BannerHeight = 0;
    int BannerPositionIndex = 0;
    int BigBannerWidth = 0;
    int BigBannerHeight = 0;
    int BigBannerPositionIndex = 0;
    AdPosition BannerAdPositions = AdPosition::Bottom;
    AdPosition BigBannerAdPositions = AdPosition::Bottom;

    /// The name the journal gives this wrapper: the mediation manager's field that holds it.
    std::string Label;

    void LoadInterstitial() override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitial() override;
    void RequestInterstitial() override;
    void LoadRewarded() override;
    bool IsRewardedLoaded() override;
    void ShowRewarded() override;
    void RequestRewarded() override;
    void AssignBannerPoition() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ChangePositionBanner() override;
    void AssignBigBannerPoition() override;
    void ShowBigBanner() override;
    void HideBigBanner() override;
    void ChangePositionBigBanner() override;

    // SDK events. They arrive on the SDK's thread; only the earned reward acts.
    void HandleOnIntAdLoaded();
    void HandleOnIntAdFailedToLoad(const engine::ads::AdError& error);
    void HandleOnIntAdOpened();
    void HandleOnIntAdClosed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const engine::ads::AdError& error);
    void HandleUserEarnedReward(const engine::ads::Reward& reward);
    void HandleRewardedAdClosed();
    void HandleOnBannerAdLoaded();
    void HandleOnBannerAdFailedToLoad(const engine::ads::AdError& error);
    void HandleOnBannerAdOpened();
    void HandleOnBannerAdClosed();
    void HandleOnBigBannerAdLoaded();
    void HandleOnBigBannerAdFailedToLoad(const engine::ads::AdError& error);
    void HandleOnBigBannerAdOpened();
    void HandleOnBigBannerAdClosed();

    /// The screen position a position index names; none where the position stays as it is.
    static std::optional<AdPosition> bannerPositionFor(int index);
    static std::optional<AdPosition> bigBannerPositionFor(int index);

private:
    void journalEvent(const char* name) const;
    /// An SDK event handler that puts the event in the journal before `handler` runs.
    template <class... Args>
    auto journaled(const char* name, void (AdmobMonetization::*handler)(const Args&...)) {
        return [this, name, handler](const Args&... args) {
            journalEvent(name);
            (this->*handler)(args...);
        };
    }
    std::shared_ptr<engine::ads::BannerView> makeBanner(const std::string& unitId, int width,
                                                        int height, AdPosition position, bool big);

    // Made once and queued again for every reward; the executor is taken on the main thread.
    std::shared_ptr<const engine::ads::MainThreadExecutor::Action> rewardAction_;
    engine::ads::MainThreadExecutor* executor_;
};
