/*
 * Turns screen openings, panels and button presses into calls to the mediation manager and
 * analytics. Each placement reads its switch from the shared MonetizationData at the moment of the
 * call and passes it along with the request. Closing a panel goes back through the opening hook of
 * the screen behind it, which restores that screen's banners. The hooks rely on the game,
 * mediation and analytics singletons already existing.
 */
#include "game/monetization/AdPlacements.h"

#include "game/core/GameManager.h"
#include "game/monetization/GameAnalyticsManager.h"
#include "game/monetization/MonetizationManager.h"
#include "game/monetization/VideoReward.h"
#include "game/support/KeepFirstInstance.h"
#include "game/support/Required.h"

engine::Ref<AdPlacements> AdPlacements::Instance;

namespace {

using TamarindMonetization::MonetizationManager;

// This and the two helpers below dereference their singleton unchecked on each call, so no hook
// may run before all three are set.
MonetizationManager& mediation() {
    return *MonetizationManager::instance;
}

GameAnalyticsManager& analytics() {
    return *GameAnalyticsManager::instance;
}

GameManager& game() {
    return *GameManager::Instance;
}

// Read through the game manager every time, so a changed switch counts from the next placement on.
MonetizationData& ads() {
    return required(game().MData);
}

} // namespace

void AdPlacements::reflect(engine::TypeBuilder<AdPlacements>& t) {
    using Self = AdPlacements;
    t.extends<engine::Component>()
        .op("FirstLoadingStart", &Self::FirstLoadingStart)
        .op("MainMenuStart", &Self::MainMenuStart)
        .op("WeaponSelectionStart", &Self::WeaponSelectionStart)
        .op("LevelSelectionStart", &Self::LevelSelectionStart)
        .op("LoadingStart", &Self::LoadingStart)
        .op("GamePlayStart", &Self::GamePlayStart)
        .op("CharacterSelectionStart", &Self::CharacterSelectionStart)
        .op("MainMenuBigBanner", &Self::MainMenuBigBanner)
        .op("ExitBigBanner", &Self::ExitBigBanner)
        .op("PauseBigBanner", &Self::PauseBigBanner)
        .op("LevelCompleteBigBanner", &Self::LevelCompleteBigBanner)
        .op("LevelFailBigBanner", &Self::LevelFailBigBanner)
        .op("PlayBtnAd", &Self::PlayBtnAd)
        .op("LevelBtnAd", &Self::LevelBtnAd)
        .op("PauseBtnAd", &Self::PauseBtnAd)
        .op("LevelCompleteAd", &Self::LevelCompleteAd)
        .op("LevelFailAd", &Self::LevelFailAd)
        .op("HomeBtnAd", &Self::HomeBtnAd)
        .op("LoadAds", &Self::LoadAds)
        .op("RewardedAd", &Self::RewardedAd)
        .op("OnWatchVideoReward", &Self::OnWatchVideoReward)
        .op("HideBigBanner", &Self::HideBigBanner);
}

void AdPlacements::Awake() {
    keepFirstInstance(*this, Instance);
}

void AdPlacements::FirstLoadingStart() {
    mediation().ShowBanner(ads().OtherBanner, kSmallBannerPosition);
    mediation().ShowBigBanner(ads().FirstLoadingSceneBB, kBigBannerPosition);
    analytics().GA_FirstLoading();
}

void AdPlacements::LoadingStart() {
    mediation().ShowBanner(ads().OtherBanner, kSmallBannerPosition);
    mediation().ShowBigBanner(ads().LoadingSceneBB, kBigBannerPosition);
    analytics().GA_SecondLoading();
}

// Also the way back when a main menu panel closes, so GA_MainMenu is sent then as well as on
// opening the menu.
void AdPlacements::MainMenuStart() {
    mediation().ShowBanner(ads().OtherBanner, kSmallBannerPosition);
    mediation().HideBigBanner();
    analytics().GA_MainMenu();
}

// The one opening hook that takes the small banner down too; it reports nothing to analytics.
void AdPlacements::WeaponSelectionStart() {
    mediation().HideBanner();
    mediation().HideBigBanner();
}

// Leaves the small banner as the previous screen had it.
void AdPlacements::LevelSelectionStart() {
    mediation().HideBigBanner();
    analytics().GA_LevelSelection();
}

void AdPlacements::CharacterSelectionStart() {
    mediation().HideBigBanner();
    analytics().GA_CharacterSelection();
}

// Also the way back when a level panel closes. The small banner follows GamePlayBanner here, not
// the OtherBanner switch used by the menu and loading screens.
void AdPlacements::GamePlayStart() {
    mediation().HideBigBanner();
    mediation().ShowBanner(ads().GamePlayBanner, kSmallBannerPosition);
    analytics().GA_GamePlay(game().SelectedLevel);
}

void AdPlacements::MainMenuBigBanner(bool status) {
    if (status)
        mediation().ShowBigBanner(ads().MainMenuSceneBB, kMenuBigBannerPosition);
    else
        MainMenuStart();
}

// The exit panel has no switch of its own: it shares the main menu's switch and position, and
// closes the same way.
void AdPlacements::ExitBigBanner(bool status) {
    MainMenuBigBanner(status);
}

// The member pointer picks which switch to read: PauseBigBanner passes PausePanelBB, so the banner
// request gets ads().PausePanelBB. True means the panel opened, not that a banner is showing, so
// the caller reports the event even with the switch off.
bool AdPlacements::panelBigBanner(bool status, bool MonetizationData::*placement) {
    if (!status) {
        GamePlayStart();
        return false;
    }
    mediation().ShowBigBanner(ads().*placement, kBigBannerPosition);
    return true;
}

void AdPlacements::PauseBigBanner(bool status) {
    // Reported only on opening; on closing, GamePlayStart has already sent its own event.
    if (panelBigBanner(status, &MonetizationData::PausePanelBB))
        analytics().GA_GamePaused();
}

void AdPlacements::LevelCompleteBigBanner(bool status) {
    if (panelBigBanner(status, &MonetizationData::LevelCompletePanelBB))
        analytics().GA_LevelComplete(game().SelectedLevel);
}

void AdPlacements::LevelFailBigBanner(bool status) {
    if (panelBigBanner(status, &MonetizationData::LevelFailPanelBB))
        analytics().GA_LevelFail(game().SelectedLevel);
}

// The interstitial placements differ only in the switch they pass. None of them reports to
// analytics or tells the caller whether an ad appeared.
void AdPlacements::PlayBtnAd() {
    mediation().ShowInterstitial(ads().PlayButtonInterstitial);
}

void AdPlacements::LevelBtnAd() {
    mediation().ShowInterstitial(ads().LevelButtonInterstitial);
}

void AdPlacements::PauseBtnAd() {
    mediation().ShowInterstitial(ads().PauseButtonInterstitial);
}

void AdPlacements::LevelCompleteAd() {
    mediation().ShowInterstitial(ads().LevelCompleteInterstitial);
}

void AdPlacements::LevelFailAd() {
    mediation().ShowInterstitial(ads().LevelFailInterstitial);
}

void AdPlacements::HomeBtnAd() {
    mediation().ShowInterstitial(ads().MenuButtonInterstitial);
}

// Asks for all four kinds of ad without reading any placement switch.
void AdPlacements::LoadAds() {
    MonetizationManager& manager = mediation();
    manager.LoadInterstitialMediation();
    manager.LoadBanner();
    manager.LoadBigBanner();
    manager.LoadRewardedVideoMediation();
}

// Drops the result, so code that must know whether a video started calls showRewardedVideo
// instead.
void AdPlacements::RewardedAd() {
    showRewardedVideo();
}

bool AdPlacements::showRewardedVideo() {
    return mediation().showRewardedVideo();
}

// Tells only how the switch stands, not whether a video is ready to play.
bool AdPlacements::rewardedVideoOn() const {
    return ads().RewardedVideo;
}

void AdPlacements::OnWatchVideoReward() {
    VideoReward::grant();
}

// Unlike MainMenuBigBanner(false), this leaves the small banner alone and sends no event.
void AdPlacements::HideBigBanner() {
    mediation().HideBigBanner();
}
