#pragma once

#include "engine/core/Reflect.h"

/// The shared advertising record: network priorities and one switch per placement. Its default
/// values apply until the remote configuration has been fetched. Each field is also a row of
/// the table in MonetizationDataFields.h, which names it for dumps, scripts and the remote
/// document; a field added here needs its row there.
struct MonetizationData {
    static constexpr const char* kTypeName = "MonetizationData";
    /// The fields of MonetizationDataFields.h, in their order.
    static void reflect(engine::TypeBuilder<MonetizationData>& t);

    // Network codes of the priority fields: the second network, then the first network's high,
    // medium and low tiers. The banner fields know only the two networks.
    static constexpr int kVireoCode = 0;
    // The same number differs in meaning between the two sets: 1 is the high tier in an
    // interstitial or rewarded field, but the whole first network in a banner field.
    static constexpr int kHighCode = 1;
    static constexpr int kMedCode = 2;
    static constexpr int kLowCode = 3;
    static constexpr int kVireoBannerCode = 0;
    static constexpr int kAdmobBannerCode = 1;

    // Until the configuration arrives the first network's tiers go first.
    int FirstPriorityInterstitial = 1;
    int SecondPriorityInterstitial = 2;
    int ThirdPriorityInterstitial = 3;
    int FourthPriorityInterstitial = 0;
    int FirstPriorityBanner = 1;
    int SecondPriorityBanner = 0;
    int FirstPriorityRewarded = 1;
    int SecondPriorityRewarded = 2;
    int ThirdPriorityRewarded = 3;
    int FourthPriorityRewarded = 0;
    bool PlayButtonInterstitial = true;
    bool LevelButtonInterstitial = true;
    bool LevelCompleteInterstitial = true;
    bool LevelFailInterstitial = true;
    bool PauseButtonInterstitial = true;
    bool MenuButtonInterstitial = true;
    bool GamePlayBanner = true;
    bool OtherBanner = true;
    bool RewardedVideo = true;
    bool FirstLoadingSceneBB = true;
    bool MainMenuSceneBB = true;
    bool LoadingSceneBB = true;
    bool PausePanelBB = true;
    bool LevelCompletePanelBB = true;
    bool LevelFailPanelBB = true;
    bool OtherSceneBB = false;
    /// No interstitial within this many real seconds of the last one shown; 0: no limit.
    float InterstitialMinSeconds = 0;
};
