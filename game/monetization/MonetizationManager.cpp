#include "game/monetization/MonetizationManager.h"

#include "engine/ads/MobileAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Journal.h"
#include "game/core/MonetizationData.h"
#include "game/monetization/AdmobMonetization.h"
#include "game/monetization/VireoMonetization.h"

#include <initializer_list>
#include <string_view>

namespace TamarindMonetization {

engine::Ref<MonetizationManager> MonetizationManager::instance;

namespace {

// Network codes of the priority fields.
constexpr int kVireoCode = 0;
constexpr int kHighCode = 1;
constexpr int kMedCode = 2;
constexpr int kLowCode = 3;
// Small banner network codes.
constexpr int kVireoBannerCode = 0;
constexpr int kAdmobBannerCode = 1;

template <class W>
W& need(const std::unique_ptr<W>& wrapper) {
    // The wrappers are made on the manager's first frame; a placement before that is an error.
    if (!wrapper)
        throw engine::MissingReferenceError("AdsManager");
    return *wrapper;
}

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

void MonetizationManager::Start() {
    makeWrappers();
    // Ads may be requested before the SDK reports itself ready; nothing waits for it.
    engine::ads::MobileAds::Initialize();
}

void MonetizationManager::makeWrappers() {
    vireo = std::make_unique<VireoMonetization>(VireoId, IsTesting);
    if (IsTesting) {
        High = std::make_unique<AdmobMonetization>(InterstitialTestID, RewardedTestID);
        Med = std::make_unique<AdmobMonetization>(InterstitialTestID, RewardedTestID);
        Low = std::make_unique<AdmobMonetization>(InterstitialTestID, RewardedTestID);
        Banners =
            std::make_unique<AdmobMonetization>(BannerTestID, BigBannerTestID, BannerWidth,
                                                BannerHeight, BigBannerWidth, BigBannerHeight);
    } else {
        High = std::make_unique<AdmobMonetization>(AdmobHighInterstitialId, AdmobHighRewardedId);
        Med = std::make_unique<AdmobMonetization>(AdmobMedInterstitialId, AdmobMedRewardedId);
        Low = std::make_unique<AdmobMonetization>(AdmobLowInterstitialId, AdmobLowRewardedId);
        Banners =
            std::make_unique<AdmobMonetization>(AdmobBannerId, AdmobBigBannerAdId, BannerWidth,
                                                BannerHeight, BigBannerWidth, BigBannerHeight);
    }
    High->Label = "High";
    Med->Label = "Med";
    Low->Label = "Low";
    Banners->Label = "Banners";
}

MonetizationData& MonetizationManager::data() const {
    if (!MData)
        throw engine::MissingReferenceError(MonetizationData::kTypeName);
    return *MData;
}

AdsManager* MonetizationManager::networkFor(int code) const {
    switch (code) {
    case kVireoCode:
        return &need(vireo);
    case kHighCode:
        return &need(High);
    case kMedCode:
        return &need(Med);
    case kLowCode:
        return &need(Low);
    default:
        return nullptr;
    }
}

const char* MonetizationManager::wrapperName(const AdsManager* wrapper) const {
    if (wrapper == vireo.get())
        return VireoMonetization::kLabel;
    if (wrapper == High.get())
        return "High";
    if (wrapper == Med.get())
        return "Med";
    if (wrapper == Low.get())
        return "Low";
    if (wrapper == Banners.get())
        return "Banners";
    return "unknown";
}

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

void MonetizationManager::call(AdsManager& wrapper, std::string_view operation,
                               void (AdsManager::*fn)(), std::string_view args) {
    journal(wrapper, operation, args);
    (wrapper.*fn)();
}

bool MonetizationManager::check(AdsManager& wrapper, std::string_view operation,
                                bool (AdsManager::*fn)()) {
    bool ready = (wrapper.*fn)();
    journal(wrapper, operation, ready ? "true" : "false");
    return ready;
}

void MonetizationManager::LoadInterstitialMediation() {
    for (AdsManager* wrapper : {networkFor(kVireoCode), networkFor(kHighCode), networkFor(kMedCode),
                                networkFor(kLowCode)})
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

void MonetizationManager::LoadRewardedVideoMediation() {
    for (AdsManager* wrapper : {networkFor(kHighCode), networkFor(kMedCode), networkFor(kLowCode)})
        call(*wrapper, "LoadRewarded", &AdsManager::LoadRewarded);
}

void MonetizationManager::ShowInterstitial(bool AdCheck) {
    if (!AdCheck)
        return;
    const MonetizationData& d = data();
    for (int code : {d.FirstPriorityInterstitial, d.SecondPriorityInterstitial,
                     d.ThirdPriorityInterstitial, d.FourthPriorityInterstitial}) {
        AdsManager* network = networkFor(code);
        if (!network)
            continue;
        if (check(*network, "IsInterstitialLoaded", &AdsManager::IsInterstitialLoaded)) {
            call(*network, "ShowInterstitial", &AdsManager::ShowInterstitial);
            return;
        }
    }
}

void MonetizationManager::ShowRewardedVideoMediation() {
    const MonetizationData& d = data();
    if (!d.RewardedVideo)
        return;
    for (int code : {d.FirstPriorityRewarded, d.SecondPriorityRewarded, d.ThirdPriorityRewarded,
                     d.FourthPriorityRewarded}) {
        AdsManager* network = networkFor(code);
        if (!network)
            continue;
        if (check(*network, "IsRewardedLoaded", &AdsManager::IsRewardedLoaded)) {
            call(*network, "ShowRewarded", &AdsManager::ShowRewarded);
            return;
        }
    }
}

void MonetizationManager::ShowBanner(bool BannerCheck, int Position) {
    if (!BannerCheck) {
        HideBanner();
        return;
    }
    int code = data().FirstPriorityBanner;
    if (code == kAdmobBannerCode) {
        AdmobMonetization& banners = need(Banners);
        banners.BannerPositionIndex = Position;
        std::string where =
            positionArg(AdmobMonetization::bannerPositionFor(Position), banners.BannerAdPositions);
        if (!bannerAlreadyShown) {
            bannerAlreadyShown = true;
            call(banners, "ShowBanner", &AdsManager::ShowBanner, where);
        }
        call(banners, "ChangePositionBanner", &AdsManager::ChangePositionBanner, where);
    } else if (code == kVireoBannerCode) {
        VireoMonetization& network = need(vireo);
        network.BannerPositionIndex = Position;
        if (!bannerAlreadyShown) {
            bannerAlreadyShown = true;
            journal(network, "ShowBannerWhenReady");
            StartCoroutine(network.ShowBannerWhenReady());
        }
        call(network, "ChangePositionBanner", &AdsManager::ChangePositionBanner);
    }
}

void MonetizationManager::HideBanner() {
    int code = data().FirstPriorityBanner;
    if (code == kAdmobBannerCode)
        call(need(Banners), "HideBanner", &AdsManager::HideBanner);
    else if (code == kVireoBannerCode)
        call(need(vireo), "HideBanner", &AdsManager::HideBanner);
}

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

void MonetizationManager::HideBigBanner() {
    call(need(Banners), "HideBigBanner", &AdsManager::HideBigBanner);
}

} // namespace TamarindMonetization
