/*
 * Chooses which ad network serves a request and journals the calls it makes on the wrappers, which
 * Start builds before anything else can work. Full-screen ads walk the priority codes from the
 * settings: networkFor turns a code into a wrapper, check asks whether its ad is ready, and call
 * shows the first one that is. Banners skip that walk: the small one follows a single configured
 * code and the big one belongs to one fixed wrapper. Two flags remember a banner's first show, so
 * later ones only move it.
 */
#include "game/monetization/MonetizationManager.h"

#include "engine/ads/MobileAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/core/MonetizationData.h"
#include "game/monetization/AdmobMonetization.h"
#include "game/monetization/VireoMonetization.h"
#include "game/support/Required.h"

#include <initializer_list>
#include <string_view>

namespace TamarindMonetization {

engine::Ref<MonetizationManager> MonetizationManager::instance;

namespace {

// The first network's wrappers, as the journal names them.
constexpr const char* kHighLabel = "High";
constexpr const char* kMedLabel = "Med";
constexpr const char* kLowLabel = "Low";
constexpr const char* kBannersLabel = "Banners";

template <class W>
W& need(const std::unique_ptr<W>& wrapper) {
    // The wrappers are made on the manager's first frame; a placement before that is an error.
    return required(wrapper, "AdsManager");
}

// Applies the same fallback as the wrapper's assign step, so the journal names the position that
// step will choose. An invalid index 9 with Bottom as the current position gives the name of
// Bottom.
std::string positionArg(std::optional<engine::ads::AdPosition> requested,
                        engine::ads::AdPosition current) {
    return engine::ads::positionName(requested.value_or(current));
}

} // namespace

void MonetizationManager::reflect(engine::TypeBuilder<MonetizationManager>& t) {
    // Unit and game identifiers stay out of the table, so dumps and scripts never show them.
    t.extends<engine::Component>()
        .field("MData", &MonetizationManager::MData)
        .field("IsTesting", &MonetizationManager::IsTesting)
        .field("BannerWidth", &MonetizationManager::BannerWidth)
        .field("BannerHeight", &MonetizationManager::BannerHeight)
        .field("BigBannerWidth", &MonetizationManager::BigBannerWidth)
        .field("BigBannerHeight", &MonetizationManager::BigBannerHeight)
        .field("bannerAlreadyShown", &MonetizationManager::bannerAlreadyShown)
        .field("bigbannerbannerAlreadyShown", &MonetizationManager::bigbannerbannerAlreadyShown)
        .op("LoadInterstitialMediation", &MonetizationManager::LoadInterstitialMediation)
        .op("LoadBanner", &MonetizationManager::LoadBanner)
        .op("LoadBigBanner", &MonetizationManager::LoadBigBanner)
        .op("LoadRewardedVideoMediation", &MonetizationManager::LoadRewardedVideoMediation)
        .op("ShowInterstitial", &MonetizationManager::ShowInterstitial)
        .op("ShowRewardedVideoMediation", &MonetizationManager::ShowRewardedVideoMediation)
        .op("HideBanner", &MonetizationManager::HideBanner)
        .op("HideBigBanner", &MonetizationManager::HideBigBanner);
}

// Both are defined here, where the wrapper types are complete: the header only declares them, and
// unique_ptr needs the full type to delete its object.
MonetizationManager::MonetizationManager() = default;
MonetizationManager::~MonetizationManager() = default;

void MonetizationManager::Awake() {
    engine::World& world = gameObject().world();
    world.DontDestroyOnLoad(gameObject());
    if (!instance) {
        instance = this;
        return;
    }
    // A copy from a later load of the start-up scene makes no wrappers and asks for no ads.
    gameObject().SetActive(false);
    world.Destroy(gameObject());
}

// The wrappers come first; the AdmobMonetization constructors already take the SDK's event
// executor, before Initialize is called.
void MonetizationManager::Start() {
    makeWrappers();
    // Ads may be requested before the SDK reports itself ready; nothing waits for it.
    engine::ads::MobileAds::Initialize();
}

// Unit identifiers and banner sizes are copied into the AdmobMonetization wrappers here, so
// changing those fields or IsTesting afterwards does not reach them.
void MonetizationManager::makeWrappers() {
    vireo = std::make_unique<VireoMonetization>(VireoId, IsTesting);
    // A testing build asks every tier for the network's sample units.
    auto tier = [this](const char* label, const std::string& interstitialId,
                       const std::string& rewardedId) {
        auto wrapper =
            std::make_unique<AdmobMonetization>(IsTesting ? InterstitialTestID : interstitialId,
                                                IsTesting ? RewardedTestID : rewardedId);
        wrapper->Label = label;
        return wrapper;
    };
    High = tier(kHighLabel, AdmobHighInterstitialId, AdmobHighRewardedId);
    Med = tier(kMedLabel, AdmobMedInterstitialId, AdmobMedRewardedId);
    Low = tier(kLowLabel, AdmobLowInterstitialId, AdmobLowRewardedId);
    Banners = std::make_unique<AdmobMonetization>(
        IsTesting ? BannerTestID : AdmobBannerId, IsTesting ? BigBannerTestID : AdmobBigBannerAdId,
        BannerWidth, BannerHeight, BigBannerWidth, BigBannerHeight);
    Banners->Label = kBannersLabel;
}

// The settings are looked up at each use and not cached, so a changed value counts from the next
// call.
MonetizationData& MonetizationManager::data() const {
    return required(MData);
}

// An unknown code gives null, which showFirstReady treats as an empty slot. A known code whose
// wrapper is not made yet goes through need instead. Banner codes are a separate set, compared in
// ShowBanner and HideBanner.
AdsManager* MonetizationManager::networkFor(int code) const {
    switch (code) {
    case MonetizationData::kVireoCode:
        return &need(vireo);
    case MonetizationData::kHighCode:
        return &need(High);
    case MonetizationData::kMedCode:
        return &need(Med);
    case MonetizationData::kLowCode:
        return &need(Low);
    default:
        return nullptr;
    }
}

const char* MonetizationManager::wrapperName(const AdsManager* wrapper) const {
    if (wrapper == vireo.get())
        return VireoMonetization::kLabel;
    if (wrapper == High.get())
        return kHighLabel;
    if (wrapper == Med.get())
        return kMedLabel;
    if (wrapper == Low.get())
        return kLowLabel;
    if (wrapper == Banners.get())
        return kBannersLabel;
    return "unknown";
}

// Entries read like "ads High LoadInterstitial" or, with an argument, "ads High
// IsInterstitialLoaded true". Empty args add no trailing space.
void MonetizationManager::journal(const AdsManager& wrapper, std::string_view operation,
                                  std::string_view args) const {
    std::string entry = std::string("ads ") + wrapperName(&wrapper) + " ";
    entry += operation;
    if (!args.empty()) {
        entry += ' ';
        entry += args;
    }
    engine::Journal::add(std::move(entry));
}

// The entry is written before the call, so anything journaled while the wrapper works comes after
// it.
void MonetizationManager::call(AdsManager& wrapper, std::string_view operation,
                               void (AdsManager::*fn)(), std::string_view args) {
    journal(wrapper, operation, args);
    (wrapper.*fn)();
}

// Unlike in call, the wrapper runs first, because its answer is part of the entry.
bool MonetizationManager::check(AdsManager& wrapper, std::string_view operation,
                                bool (AdsManager::*fn)()) {
    bool ready = (wrapper.*fn)();
    journal(wrapper, operation, ready ? "true" : "false");
    return ready;
}

// All four wrappers are looked up before the first load starts. The codes are constants with a
// case in networkFor, so the result is never null and needs no check.
void MonetizationManager::LoadInterstitialMediation() {
    for (AdsManager* wrapper :
         {networkFor(MonetizationData::kVireoCode), networkFor(MonetizationData::kHighCode),
          networkFor(MonetizationData::kMedCode), networkFor(MonetizationData::kLowCode)})
        call(*wrapper, "LoadInterstitial", &AdsManager::LoadInterstitial);
}

void MonetizationManager::LoadBanner() {
    AdmobMonetization& banners = need(Banners);
    call(banners, "AssignBannerPoition", &AdsManager::AssignBannerPoition,
         positionArg(AdmobMonetization::bannerPositionFor(banners.BannerPositionIndex),
                     banners.BannerAdPositions));
    call(need(vireo), "AssignBannerPoition", &AdsManager::AssignBannerPoition);
}

void MonetizationManager::LoadBigBanner() {
    AdmobMonetization& banners = need(Banners);
    call(banners, "AssignBigBannerPoition", &AdsManager::AssignBigBannerPoition, bigBannerArg());
}

// Loads the three price tiers only, in a fixed order; the configured priorities play no part until
// showing.
void MonetizationManager::LoadRewardedVideoMediation() {
    for (AdsManager* wrapper :
         {networkFor(MonetizationData::kHighCode), networkFor(MonetizationData::kMedCode),
          networkFor(MonetizationData::kLowCode)})
        call(*wrapper, "LoadRewarded", &AdsManager::LoadRewarded);
}

// With the codes High, 7 and Low, a High ad that is not ready is passed over, 7 is skipped as
// unknown, and Low is shown if loaded. Networks after the winner are not asked. For the price
// tiers a false answer also starts a new load, so a tier passed over now can be ready next time.
bool MonetizationManager::showFirstReady(std::initializer_list<int> codes,
                                         std::string_view checkName, bool (AdsManager::*isLoaded)(),
                                         std::string_view showName, void (AdsManager::*show)()) {
    for (int code : codes) {
        AdsManager* network = networkFor(code);
        if (!network)
            continue;
        if (check(*network, checkName, isLoaded)) {
            call(*network, showName, show);
            return true;
        }
    }
    return false;
}

// With a minimum of 30 s and the last interstitial at 100 s, a call at 120 s is held back and one
// at 130 s passes, since an equal time counts as enough.
bool MonetizationManager::interstitialTooSoon() const {
    float least = data().InterstitialMinSeconds;
    // The negated test also catches NaN, so that value, zero and negative ones all switch the
    // limit off. Before the first interstitial there is nothing to measure from.
    if (!(least > 0) || !lastInterstitial_)
        return false;
    double since = engine::Time::realtimeSinceStartup() - *lastInterstitial_;
    if (since >= least)
        return false;
    engine::Log::info("Interstitial skipped: the last one was ", engine::toText(since),
                      " s ago, less than ", engine::toText(static_cast<double>(least)), " s");
    return true;
}

// The time limit is tested before any network is asked, so a call that comes too soon starts no
// new loads.
void MonetizationManager::ShowInterstitial(bool AdCheck) {
    if (!AdCheck || interstitialTooSoon())
        return;
    const MonetizationData& d = data();
    // The clock restarts only after a show; a round without a ready ad leaves the next call free
    // to try at once.
    if (showFirstReady({d.FirstPriorityInterstitial, d.SecondPriorityInterstitial,
                        d.ThirdPriorityInterstitial, d.FourthPriorityInterstitial},
                       "IsInterstitialLoaded", &AdsManager::IsInterstitialLoaded,
                       "ShowInterstitial", &AdsManager::ShowInterstitial))
        lastInterstitial_ = engine::Time::realtimeSinceStartup();
}

void MonetizationManager::ShowRewardedVideoMediation() {
    showRewardedVideo();
}

bool MonetizationManager::showRewardedVideo() {
    const MonetizationData& d = data();
    if (!d.RewardedVideo)
        return false;
    return showFirstReady({d.FirstPriorityRewarded, d.SecondPriorityRewarded,
                           d.ThirdPriorityRewarded, d.FourthPriorityRewarded},
                          "IsRewardedLoaded", &AdsManager::IsRewardedLoaded, "ShowRewarded",
                          &AdsManager::ShowRewarded);
}

void MonetizationManager::ShowBanner(bool BannerCheck, int Position) {
    if (!BannerCheck) {
        HideBanner();
        return;
    }
    int code = data().FirstPriorityBanner;
    if (code == MonetizationData::kAdmobBannerCode) {
        AdmobMonetization& banners = need(Banners);
        banners.BannerPositionIndex = Position;
        std::string where =
            positionArg(AdmobMonetization::bannerPositionFor(Position), banners.BannerAdPositions);
        // The flag stays set after HideBanner; from then on ChangePositionBanner both moves the
        // banner and shows it again.
        if (!bannerAlreadyShown) {
            bannerAlreadyShown = true;
            call(banners, "ShowBanner", &AdsManager::ShowBanner, where);
        }
        // Runs on the first show too, because ShowBanner creates the view at the stored position
        // and ignores the new index. With Bottom stored and Position 1, the view is made at Bottom
        // and this call moves it to Top.
        call(banners, "ChangePositionBanner", &AdsManager::ChangePositionBanner, where);
    } else if (code == MonetizationData::kVireoBannerCode) {
        VireoMonetization& network = need(vireo);
        network.BannerPositionIndex = Position;
        if (!bannerAlreadyShown) {
            bannerAlreadyShown = true;
            // Journaled directly, since call takes only AdsManager members that return nothing,
            // while this one returns a coroutine to start.
            journal(network, "ShowBannerWhenReady");
            StartCoroutine(network.ShowBannerWhenReady());
        }
        call(network, "ChangePositionBanner", &AdsManager::ChangePositionBanner);
    }
}

void MonetizationManager::HideBanner() {
    int code = data().FirstPriorityBanner;
    if (code == MonetizationData::kAdmobBannerCode)
        call(need(Banners), "HideBanner", &AdsManager::HideBanner);
    else if (code == MonetizationData::kVireoBannerCode)
        call(need(vireo), "HideBanner", &AdsManager::HideBanner);
}

// Reads the index stored in the wrapper, so ShowBigBanner must store a new one before asking for
// this text.
std::string MonetizationManager::bigBannerArg() const {
    const AdmobMonetization& banners = need(Banners);
    return positionArg(AdmobMonetization::bigBannerPositionFor(banners.BigBannerPositionIndex),
                       banners.BigBannerAdPositions);
}

void MonetizationManager::ShowBigBanner(bool MdataCheck, int Position) {
    AdmobMonetization& banners = need(Banners);
    if (!MdataCheck) {
        call(banners, "HideBigBanner", &AdsManager::HideBigBanner);
        return;
    }
    banners.BigBannerPositionIndex = Position;
    if (!bigbannerbannerAlreadyShown) {
        bigbannerbannerAlreadyShown = true;
        call(banners, "ShowBigBanner", &AdsManager::ShowBigBanner, bigBannerArg());
    }
    call(banners, "ChangePositionBigBanner", &AdsManager::ChangePositionBigBanner, bigBannerArg());
}

// Has no effect on screen until the big banner's view exists, because the wrapper checks for it;
// the call is journaled either way.
void MonetizationManager::HideBigBanner() {
    call(need(Banners), "HideBigBanner", &AdsManager::HideBigBanner);
}

} // namespace TamarindMonetization
