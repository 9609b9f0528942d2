#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MonetizationData.h"

/// The screen-opening hooks and the ad placements that screens and buttons call. Each reads its
/// switch in the shared advertising record, asks the mediation manager for the ad and reports
/// the screen to analytics. Lives as long as the run, beside the game state.
class AdPlacements : public engine::Component {
public:
    static constexpr const char* kTypeName = "AdPlacements";
    static void reflect(engine::TypeBuilder<AdPlacements>& t);

    static constexpr int kSmallBannerPosition = 2;
    /// The big banner's place: the top left corner on the loading screens and beside the
    /// level's panels, which stand to the right; the bottom left corner beside the main menu's
    /// panels, clear of the name card.
    static constexpr int kBigBannerPosition = 0;
    static constexpr int kMenuBigBannerPosition = 2;

    static engine::Ref<AdPlacements> Instance;

    void Awake() override;

    // Screen-opening hooks.
    void FirstLoadingStart();
    void MainMenuStart();
    void WeaponSelectionStart();
    void LevelSelectionStart();
    void LoadingStart();
    void GamePlayStart();
    void CharacterSelectionStart();

    // Big banners behind panels.
    void MainMenuBigBanner(bool status);
    void ExitBigBanner(bool status);
    void PauseBigBanner(bool status);
    void LevelCompleteBigBanner(bool status);
    void LevelFailBigBanner(bool status);

    // Interstitial placements.
    void PlayBtnAd();
    void LevelBtnAd();
    void PauseBtnAd();
    void LevelCompleteAd();
    void LevelFailAd();
    void HomeBtnAd();

    void LoadAds();
    void RewardedAd();
    /// Shows a rewarded video now; false when the switch is off or no network has one ready.
    bool showRewardedVideo();
    /// Whether rewarded videos are switched on at all.
    bool rewardedVideoOn() const;
    /// Passes a watched video on to whoever listens for rewards (the level controller).
    void OnWatchVideoReward();
    void HideBigBanner();

private:
    /// A level panel's big banner: up with the panel (true: the caller reports it), or the
    /// level's own banners back when the panel closes.
    bool panelBigBanner(bool status, bool MonetizationData::*placement);
};
