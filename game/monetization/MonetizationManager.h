#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct MonetizationData;
class AdsManager;
class AdmobMonetization;
class VireoMonetization;

namespace TamarindMonetization {

/// The ad mediation manager: owns one wrapper per network and price tier, loads ads at start-up,
/// tries the networks in the configured order and shows, moves and hides the banners.
class MonetizationManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "MonetizationManager";
    static void reflect(engine::TypeBuilder<MonetizationManager>& t);

    MonetizationManager();
    ~MonetizationManager() override;

    static engine::Ref<MonetizationManager> instance;

    std::shared_ptr<MonetizationData> MData;
    bool IsTesting = false;
    std::string VireoId;
    std::string AdmobHighInterstitialId;
    std::string AdmobMedInterstitialId;
    std::string AdmobLowInterstitialId;
    std::string AdmobHighRewardedId;
    std::string AdmobMedRewardedId;
    std::string AdmobLowRewardedId;
    std::string AdmobBannerId;
    int BannerWidth = 320;
    int BannerHeight = 50;
    std::string AdmobBigBannerAdId;
    int BigBannerWidth = 300;
    int BigBannerHeight = 250;
    // The first network's published sample units; the banner sample serves both banners.
    std::string InterstitialTestID = "ca-app-pub-3940256099942544/1033173712";
    std::string RewardedTestID = "ca-app-pub-3940256099942544/5224354917";
    std::string BannerTestID = "ca-app-pub-3940256099942544/6300978111";
    std::string BigBannerTestID = "ca-app-pub-3940256099942544/6300978111";

    std::unique_ptr<AdmobMonetization> High;
    std::unique_ptr<AdmobMonetization> Med;
    std::unique_ptr<AdmobMonetization> Low;
    std::unique_ptr<AdmobMonetization> Banners;
    std::unique_ptr<VireoMonetization> vireo;

    bool bannerAlreadyShown = false;
    bool bigbannerbannerAlreadyShown = false;

    void Awake() override;
    void Start() override;

    void LoadInterstitialMediation();
    void LoadBanner();
    void LoadBigBanner();
    void LoadRewardedVideoMediation();
    void ShowInterstitial(bool AdCheck);
    void ShowRewardedVideoMediation();
    /// Shows the first network's ready rewarded video; false when none could be shown.
    bool showRewardedVideo();
    void ShowBanner(bool BannerCheck, int Position);
    void HideBanner();
    void ShowBigBanner(bool MdataCheck, int Position);
    void HideBigBanner();

    /// The interstitial or rewarded network a priority code names; null for codes outside 0-3.
    AdsManager* networkFor(int code) const;
    /// The wrapper's name as the journal and the field table spell it.
    const char* wrapperName(const AdsManager* wrapper) const;

private:
    void makeWrappers();
    MonetizationData& data() const;
    void journal(const AdsManager& wrapper, std::string_view operation,
                 std::string_view args = {}) const;
    void call(AdsManager& wrapper, std::string_view operation, void (AdsManager::*fn)(),
              std::string_view args = {});
    bool check(AdsManager& wrapper, std::string_view operation, bool (AdsManager::*fn)());
    /// Asks the networks in priority order whether their ad is loaded; the first one that has
    /// it shows it. False when none had one.
    bool showFirstReady(std::initializer_list<int> codes, std::string_view checkName,
                        bool (AdsManager::*isLoaded)(), std::string_view showName,
                        void (AdsManager::*show)());
    std::string bigBannerArg() const;
    /// Whether the configured least time since the last interstitial has not yet passed.
    bool interstitialTooSoon() const;

    std::optional<double> lastInterstitial_; // real time of the last interstitial shown
};

} // namespace TamarindMonetization
