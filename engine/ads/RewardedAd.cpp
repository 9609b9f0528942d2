/*
 * Adds a reward and a show-failure event to the shared full-screen ad.
 */
#include "engine/ads/RewardedAd.h"

#include "engine/ads/AdSystem.h"
#include "engine/log/Log.h"

namespace engine::ads {

std::shared_ptr<RewardedAd> RewardedAd::create(std::string adUnitId) {
    return std::make_shared<RewardedAd>(Key{}, std::move(adUnitId));
}

RewardedAd::RewardedAd(Key, std::string adUnitId)
    : FullScreenAd(std::move(adUnitId), "a rewarded-ad object") {}

void RewardedAd::failToShow(std::string why) {
    Log::warning("MobileAds: rewarded video not shown: ", why);
    // Raised by a timer, so the failure arrives after Show has returned.
    raiseLater([this, why] { OnAdFailedToShow.raise(AdError{why}); });
}

void RewardedAd::Show() {
    if (!readyToShow()) {
        failToShow("no video is loaded");
        return;
    }
    if (!open(AdKind::RewardedVideo, system().mobileAds.videoSeconds))
        failToShow("another ad is on screen");
}

void RewardedAd::beforeClosed(AdEnding ending) {
    // A skipped video earns nothing. The reward is scheduled before the base class schedules
    // OnAdClosed, so it is raised first.
    if (ending == AdEnding::Finished)
        raiseLater([this] { OnUserEarnedReward.raise(Reward{kRewardType, kRewardAmount}); });
}

} // namespace engine::ads
