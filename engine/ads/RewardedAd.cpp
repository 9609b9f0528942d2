#include "engine/ads/RewardedAd.h"

#include "engine/ads/AdSystem.h"
#include "engine/ads/MobileAds.h"
#include "engine/log/Log.h"

namespace engine::ads {

std::shared_ptr<RewardedAd> RewardedAd::create(std::string adUnitId) {
    return std::make_shared<RewardedAd>(Key{}, std::move(adUnitId));
}

RewardedAd::RewardedAd(Key, std::string adUnitId)
    : system_(AdSystem::current()), adUnitId_(std::move(adUnitId)) {}

void RewardedAd::LoadAd(const AdRequest&) {
    if (requested_) {
        Log::warning("MobileAds: a rewarded-ad object loads only once; make a new one");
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

void RewardedAd::Show() {
    auto fail = [this](std::string why) {
        Log::warning("MobileAds: rewarded video not shown: ", why);
        system_.schedule(
            0, weak_from_this(), [this, why] { OnAdFailedToShow.raise(AdError{why}); },
            AdSystem::Deliver::SdkThread);
    };
    if (!loaded_.load() || shown_) {
        fail("no video is loaded");
        return;
    }
    AdOverlay overlay;
    overlay.kind = AdKind::RewardedVideo;
    overlay.network = MobileAds::kNetworkName;
    overlay.duration = system_.mobileAds.videoSeconds;
    std::weak_ptr<RewardedAd> self = weak_from_this();
    bool opened = system_.openFullScreen(overlay, [self](AdEnding ending) {
        if (auto ad = self.lock())
            ad->ended(ending);
    });
    if (!opened) {
        fail("another ad is on screen");
        return;
    }
    shown_ = true;
    loaded_.store(false);
    system_.schedule(
        0, weak_from_this(), [this] { OnAdOpening.raise(); }, AdSystem::Deliver::SdkThread);
}

void RewardedAd::ended(AdEnding ending) {
    if (ending == AdEnding::Finished)
        system_.schedule(
            0, weak_from_this(),
            [this] {
                OnUserEarnedReward.raise(Reward{kRewardType, kRewardAmount});
            },
            AdSystem::Deliver::SdkThread);
    system_.schedule(
        0, weak_from_this(), [this] { OnAdClosed.raise(); }, AdSystem::Deliver::SdkThread);
}

} // namespace engine::ads
