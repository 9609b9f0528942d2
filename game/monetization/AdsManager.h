#pragma once

/// What the mediation manager asks of an ad network wrapper: interstitials, rewarded videos, a
/// small banner and a big banner. Wrappers are plain objects owned by the manager.
class AdsManager {
public:
    AdsManager() = default;
    virtual ~AdsManager() = default;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedLoaded() = 0;
    virtual void ShowRewarded() = 0;
    virtual void RequestRewarded() = 0;
    virtual void AssignBannerPoition() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ChangePositionBanner() = 0;
    virtual void AssignBigBannerPoition() = 0;
    virtual void ShowBigBanner() = 0;
    virtual void HideBigBanner() = 0;
    virtual void ChangePositionBigBanner() = 0;
};
