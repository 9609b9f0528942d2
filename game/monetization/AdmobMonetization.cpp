/*
 * Requests, shows and positions one ad network's interstitials, rewarded videos and two banners.
 * Full-screen ads go through a request, a readiness question and a show, and a negative answer
 * starts the next request by itself. Banners are created on first show at the stored position,
 * then only shown, hidden or moved. SDK events pass through journaled, which records them before
 * the member handler runs; an earned reward is then handed to the main-thread executor together
 * with the shared grant action.
 */
#include "game/monetization/AdmobMonetization.h"

#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/RewardedAd.h"
#include "engine/log/Journal.h"
#include "game/monetization/VideoReward.h"

#include <array>

using engine::ads::AdError;
using engine::ads::AdPosition;
using engine::ads::AdRequest;
using engine::ads::Reward;

namespace {

// The order gives the position index its meaning: 0 is TopLeft, 4 is Bottom. Reordering would move
// banners for callers that pass plain numbers.
constexpr std::array kBannerPositions{AdPosition::TopLeft,  AdPosition::Top,
                                      AdPosition::TopRight, AdPosition::BottomLeft,
                                      AdPosition::Bottom,   AdPosition::BottomRight};
// Numbered apart from the small banner's table: index 2 is BottomLeft here but TopRight there, and
// only 0 to 3 are valid.
constexpr std::array kBigBannerPositions{AdPosition::TopLeft, AdPosition::TopRight,
                                         AdPosition::BottomLeft, AdPosition::BottomRight};

// An index outside the table gives no value instead of a default, so the caller chooses the
// fallback; -1, or 4 with the four-entry table, both return nullopt.
template <std::size_t N>
std::optional<AdPosition> lookUp(const std::array<AdPosition, N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

// The action captures nothing, so running it does not depend on the wrapper that queued it.
std::shared_ptr<const engine::ads::MainThreadExecutor::Action> makeRewardAction() {
    return std::make_shared<const engine::ads::MainThreadExecutor::Action>(
        [] { VideoReward::grant(); });
}

} // namespace

AdmobMonetization::AdmobMonetization(std::string IntId, std::string RewId)
    : InterstitialAdID(std::move(IntId)), RewardedAdID(std::move(RewId)),
      rewardAction_(makeRewardAction()), executor_(&engine::ads::MobileAds::EventExecutor()) {}

AdmobMonetization::AdmobMonetization(std::string BanId, std::string BBId, int BanW, int BanH,
                                     int BBW, int BBH)
    : BannerAdId(std::move(BanId)), BigBannerAdId(std::move(BBId)), BannerWidth(BanW),
      BannerHeight(BanH), BigBannerWidth(BBW), BigBannerHeight(BBH),
      rewardAction_(makeRewardAction()), executor_(&engine::ads::MobileAds::EventExecutor()) {}

AdmobMonetization::~AdmobMonetization() = default;

std::optional<AdPosition> AdmobMonetization::bannerPositionFor(int index) {
    return lookUp(kBannerPositions, index);
}

std::optional<AdPosition> AdmobMonetization::bigBannerPositionFor(int index) {
    return lookUp(kBigBannerPositions, index);
}

// Label is read when the event arrives, so it can be assigned after construction. With Label High,
// a loaded event becomes "ads High event loaded".
void AdmobMonetization::journalEvent(const char* name) const {
    engine::Journal::add("ads " + Label + " event " + name);
}

void AdmobMonetization::LoadInterstitial() {
    RequestInterstitial();
}

// Not a pure query: a false answer replaces the current ad object with a new request, so that an
// ad can be ready at a later call.
bool AdmobMonetization::IsInterstitialLoaded() {
    if (interstitialAd && interstitialAd->IsLoaded())
        return true;
    LoadInterstitial();
    return false;
}

void AdmobMonetization::ShowInterstitial() {
    if (interstitialAd)
        interstitialAd->Show();
}

void AdmobMonetization::RequestInterstitial() {
    interstitialAd = engine::ads::InterstitialAd::create(InterstitialAdID);
    interstitialAd->OnAdLoaded += journaled("loaded", &AdmobMonetization::HandleOnIntAdLoaded);
    interstitialAd->OnAdFailedToLoad +=
        journaled("failed", &AdmobMonetization::HandleOnIntAdFailedToLoad);
    interstitialAd->OnAdOpening += journaled("opened", &AdmobMonetization::HandleOnIntAdOpened);
    interstitialAd->OnAdClosed += journaled("closed", &AdmobMonetization::HandleOnIntAdClosed);
    // Loading starts after the handlers are attached, so no event of this load can be missed.
    interstitialAd->LoadAd(AdRequest{});
}

void AdmobMonetization::LoadRewarded() {
    RequestRewarded();
}

bool AdmobMonetization::IsRewardedLoaded() {
    if (rewardedAd && rewardedAd->IsLoaded())
        return true;
    LoadRewarded();
    return false;
}

void AdmobMonetization::ShowRewarded() {
    if (rewardedAd)
        rewardedAd->Show();
}

void AdmobMonetization::RequestRewarded() {
    rewardedAd = engine::ads::RewardedAd::create(RewardedAdID);
    rewardedAd->OnAdLoaded += journaled("loaded", &AdmobMonetization::HandleRewardedAdLoaded);
    rewardedAd->OnAdOpening += journaled("opened", &AdmobMonetization::HandleRewardedAdOpening);
    rewardedAd->OnAdFailedToShow +=
        journaled("failed", &AdmobMonetization::HandleRewardedAdFailedToShow);
    // The grant hangs on this event alone; opening or closing the video only reaches the journal.
    rewardedAd->OnUserEarnedReward +=
        journaled("reward", &AdmobMonetization::HandleUserEarnedReward);
    rewardedAd->OnAdClosed += journaled("closed", &AdmobMonetization::HandleRewardedAdClosed);
    rewardedAd->LoadAd(AdRequest{});
}

// Turns BannerPositionIndex into a stored position without touching the view. An index outside 0
// to 5 keeps the old position: 9 leaves Bottom as Bottom.
void AdmobMonetization::AssignBannerPoition() {
    BannerAdPositions = bannerPositionFor(BannerPositionIndex).value_or(BannerAdPositions);
}

std::shared_ptr<engine::ads::BannerView> AdmobMonetization::makeBanner(const std::string& unitId,
                                                                       int width, int height,
                                                                       AdPosition position,
                                                                       bool big) {
    auto banner = engine::ads::BannerView::create(unitId, {width, height}, position);
    using Self = AdmobMonetization;
    banner->OnAdLoaded +=
        journaled("loaded", big ? &Self::HandleOnBigBannerAdLoaded : &Self::HandleOnBannerAdLoaded);
    banner->OnAdFailedToLoad += journaled("failed", big ? &Self::HandleOnBigBannerAdFailedToLoad
                                                        : &Self::HandleOnBannerAdFailedToLoad);
    banner->OnAdOpening +=
        journaled("opened", big ? &Self::HandleOnBigBannerAdOpened : &Self::HandleOnBannerAdOpened);
    banner->OnAdClosed +=
        journaled("closed", big ? &Self::HandleOnBigBannerAdClosed : &Self::HandleOnBannerAdClosed);
    banner->LoadAd(AdRequest{});
    return banner;
}

// The first call creates the view where BannerAdPositions points at that moment, without looking
// at BannerPositionIndex. Later calls reuse the view and request no ad.
void AdmobMonetization::ShowBanner() {
    if (bannerAd) {
        bannerAd->Show();
        return;
    }
    bannerAd = makeBanner(BannerAdId, BannerWidth, BannerHeight, BannerAdPositions, false);
}

void AdmobMonetization::HideBanner() {
    if (bannerAd)
        bannerAd->Hide();
}

// Without a view this returns early and leaves even the stored position as it was. Otherwise the
// index is resolved first, because SetPosition reads the result. The closing Show also brings back
// a hidden banner.
void AdmobMonetization::ChangePositionBanner() {
    if (!bannerAd)
        return;
    AssignBannerPoition();
    bannerAd->SetPosition(BannerAdPositions);
    bannerAd->Show();
}

// The valid range is 0 to 3 here, so index 4, which is Bottom for the small banner, changes
// nothing.
void AdmobMonetization::AssignBigBannerPoition() {
    BigBannerAdPositions =
        bigBannerPositionFor(BigBannerPositionIndex).value_or(BigBannerAdPositions);
}

void AdmobMonetization::ShowBigBanner() {
    if (bigbannerAd) {
        bigbannerAd->Show();
        return;
    }
    bigbannerAd =
        makeBanner(BigBannerAdId, BigBannerWidth, BigBannerHeight, BigBannerAdPositions, true);
}

void AdmobMonetization::HideBigBanner() {
    if (bigbannerAd)
        bigbannerAd->Hide();
}

void AdmobMonetization::ChangePositionBigBanner() {
    if (!bigbannerAd)
        return;
    AssignBigBannerPoition();
    bigbannerAd->SetPosition(BigBannerAdPositions);
    bigbannerAd->Show();
}

// The empty handlers give journaled a member to call; the journal entry is the whole effect of
// these events.
void AdmobMonetization::HandleOnIntAdLoaded() {}
void AdmobMonetization::HandleOnIntAdFailedToLoad(const AdError&) {}
void AdmobMonetization::HandleOnIntAdOpened() {}
void AdmobMonetization::HandleOnIntAdClosed() {}
void AdmobMonetization::HandleRewardedAdLoaded() {}
void AdmobMonetization::HandleRewardedAdOpening() {}
void AdmobMonetization::HandleRewardedAdFailedToShow(const AdError&) {}
void AdmobMonetization::HandleRewardedAdClosed() {}
void AdmobMonetization::HandleOnBannerAdLoaded() {}
void AdmobMonetization::HandleOnBannerAdFailedToLoad(const AdError&) {}
void AdmobMonetization::HandleOnBannerAdOpened() {}
void AdmobMonetization::HandleOnBannerAdClosed() {}
void AdmobMonetization::HandleOnBigBannerAdLoaded() {}
void AdmobMonetization::HandleOnBigBannerAdFailedToLoad(const AdError&) {}
void AdmobMonetization::HandleOnBigBannerAdOpened() {}
void AdmobMonetization::HandleOnBigBannerAdClosed() {}

// The Reward argument is not read, so VideoReward::grant alone decides what the player gets.
void AdmobMonetization::HandleUserEarnedReward(const Reward&) {
    // This runs on the SDK's thread: the game hears of the reward in the next frame.
    executor_->ExecuteInUpdate(rewardAction_);
}
