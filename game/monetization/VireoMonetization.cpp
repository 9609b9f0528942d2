/*
 * Carries the ad interface's calls to the Vireo SDK. LoadInterstitial is what initialises the SDK
 * with the game id; the readiness checks and show calls then go straight to it. The result of a
 * rewarded video returns through the callback made in ShowRewarded to HandleShowResult, which
 * records it and passes a finished one on to VideoReward.
 */
#include "game/monetization/VireoMonetization.h"

#include "engine/log/Journal.h"
#include "game/monetization/VideoReward.h"

using engine::ads::ShowResult;
using engine::ads::VireoAds;

namespace {

const char* resultName(ShowResult result) {
    switch (result) {
    case ShowResult::Finished:
        return "finished";
    case ShowResult::Skipped:
        return "skipped";
    case ShowResult::Failed:
        return "failed";
    }
    return "failed";
}

} // namespace

VireoMonetization::VireoMonetization(std::string VireoId, bool isTesting)
    : RewardedPlacementId(kRewardedPlacement), BannerPlacementId(kBannerPlacement) {
    VireoGameId = std::move(VireoId);
    this->isTesting = isTesting;
}

void VireoMonetization::LoadInterstitial() {
    VireoAds::Initialize(VireoGameId, isTesting);
}

bool VireoMonetization::IsInterstitialLoaded() {
    return VireoAds::IsReady();
}

void VireoMonetization::ShowInterstitial() {
    VireoAds::Show();
}

void VireoMonetization::RequestInterstitial() {}

void VireoMonetization::LoadRewarded() {
    RequestRewarded();
}

bool VireoMonetization::IsRewardedLoaded() {
    return VireoAds::IsReady(RewardedPlacementId);
}

void VireoMonetization::ShowRewarded() {
    engine::ads::ShowOptions options;
    // The callback captures a bare this, which would dangle once the wrapper is destroyed. The
    // weak pointer expires together with life_, so it is tested first.
    std::weak_ptr<const int> alive = life_;
    options.resultCallback = [this, alive](ShowResult result) {
        if (!alive.expired())
            HandleShowResult(result);
    };
    VireoAds::Show(RewardedPlacementId, options);
}

void VireoMonetization::RequestRewarded() {}
void VireoMonetization::AssignBannerPoition() {}
void VireoMonetization::ShowBanner() {}
void VireoMonetization::HideBanner() {}

void VireoMonetization::ChangePositionBanner() {
    AssignBannerPoition();
}

void VireoMonetization::AssignBigBannerPoition() {}
void VireoMonetization::ShowBigBanner() {}
void VireoMonetization::HideBigBanner() {}
void VireoMonetization::ChangePositionBigBanner() {}

void VireoMonetization::HandleShowResult(ShowResult result) {
    engine::Journal::add(std::string("ads ") + kLabel + " event " + resultName(result));
    // Skipped and failed videos are recorded but earn nothing. grant throws when no listener is
    // live, so one must be registered while a video can finish.
    if (result == ShowResult::Finished)
        VideoReward::grant();
}

engine::Routine VireoMonetization::ShowBannerWhenReady() {
    // A placement that is already ready ends the routine without a wait; otherwise it looks again
    // every half second, with no limit on attempts.
    while (!VireoAds::IsReady(BannerPlacementId))
        co_await engine::WaitForSeconds{kBannerCheckSeconds};
}
