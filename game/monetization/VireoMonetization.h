#pragma once

#include "engine/ads/VireoAds.h"
#include "engine/time/Routine.h"
#include "game/monetization/AdsManager.h"

#include <memory>
#include <string>

/// The second ad network's wrapper: its interstitial (the SDK's default placement), its
/// rewarded placement, and the wait for its banner placement.
class VireoMonetization : public AdsManager {
public:
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr const char* kBannerPlacement = "bannerPlacement";
    static constexpr float kBannerCheckSeconds = 0.5f;

    VireoMonetization(std::string VireoId, bool isTesting);

    std::string VireoGameId;
    std::string RewardedPlacementId;
    std::string BannerPlacementId;
    int BannerPositionIndex = 0;
    bool isTesting = false;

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

    /// The SDK delivers this on the main thread, so it may call the game directly.
    void HandleShowResult(engine::ads::ShowResult result);
    /// Ends once the SDK reports the banner placement ready; run as a timed sequence.
    engine::Routine ShowBannerWhenReady();

    /// The name the journal gives this wrapper.
    static constexpr const char* kLabel = "vireo";

private:
    // A result that arrives after this wrapper has gone is dropped.
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
