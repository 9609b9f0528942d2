#include "game/core/GameManager.h"

#include "engine/application/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/monetization/GameAnalyticsManager.h"
#include "game/monetization/MonetizationManager.h"
#include "game/sound/SoundManager.h"
#include "game/support/Required.h"

engine::Ref<GameManager> GameManager::Instance;

namespace {

using TamarindMonetization::MonetizationManager;

MonetizationManager& mediation() {
    return *MonetizationManager::instance;
}

GameAnalyticsManager& analytics() {
    return *GameAnalyticsManager::instance;
}

// The level controller's name and its reward operation.
constexpr const char* kLevelController = "UIManager";
constexpr const char* kRewardOperation = "OnWatchVideoSuccessfullyReward";

} // namespace

void GameManager::reflect(engine::TypeBuilder<GameManager>& t) {
    t.extends<engine::Component>()
        .field("Gdata", &GameManager::Gdata)
        .field("MData", &GameManager::MData)
        .field("SelectedLevel", &GameManager::SelectedLevel)
        .field("HordeRun", &GameManager::HordeRun)
        .field("SelectedWeapon", &GameManager::SelectedWeapon)
        .field("Firsttimecheck", &GameManager::Firsttimecheck)
        .field("FromGamePlay", &GameManager::FromGamePlay)
        .field("CheckGunSelectiontoLevel", &GameManager::CheckGunSelectiontoLevel)
        .field("CheckMainMenutoGunSelection", &GameManager::CheckMainMenutoGunSelection)
        .field("GamePaused", &GameManager::GamePaused)
        .op("ChangeScene", &GameManager::ChangeScene)
        .op("LoadingCheckOff", &GameManager::LoadingCheckOff)
        .op("isGamePaused", &GameManager::isGamePaused)
        .op("FirstLoadingStart", &GameManager::FirstLoadingStart)
        .op("MainMenuStart", &GameManager::MainMenuStart)
        .op("WeaponSelectionStart", &GameManager::WeaponSelectionStart)
        .op("LevelSelectionStart", &GameManager::LevelSelectionStart)
        .op("LoadingStart", &GameManager::LoadingStart)
        .op("GamePlayStart", &GameManager::GamePlayStart)
        .op("CharacterSelectionStart", &GameManager::CharacterSelectionStart)
        .op("MainMenuBigBanner", &GameManager::MainMenuBigBanner)
        .op("ExitBigBanner", &GameManager::ExitBigBanner)
        .op("PauseBigBanner", &GameManager::PauseBigBanner)
        .op("LevelCompleteBigBanner", &GameManager::LevelCompleteBigBanner)
        .op("LevelFailBigBanner", &GameManager::LevelFailBigBanner)
        .op("PlayBtnAd", &GameManager::PlayBtnAd)
        .op("LevelBtnAd", &GameManager::LevelBtnAd)
        .op("PauseBtnAd", &GameManager::PauseBtnAd)
        .op("LevelCompleteAd", &GameManager::LevelCompleteAd)
        .op("LevelFailAd", &GameManager::LevelFailAd)
        .op("HomeBtnAd", &GameManager::HomeBtnAd)
        .op("LoadAds", &GameManager::LoadAds)
        .op("RewardedAd", &GameManager::RewardedAd)
        .op("OnWatchVideoReward", &GameManager::OnWatchVideoReward)
        .op("HideBigBanner", &GameManager::HideBigBanner);
}

void GameManager::Awake() {
    engine::World& world = gameObject().world();
    if (!Instance) {
        Instance = this;
    } else {
        // A later copy from a second load of the start-up scene takes no part at all.
        gameObject().SetActive(false);
        world.Destroy(gameObject());
    }
    world.DontDestroyOnLoad(gameObject());
}

void GameManager::OnApplicationFocus(bool focus) {
    if constexpr (engine::Application::isEditor)
        return;
    if (focus) {
        if (focusHold_)
            engine::Time::setTimeScale(scaleBeforeFocusLoss_);
        focusHold_ = false;
        SoundManager::Instance()->Resume();
    } else {
        if (!focusHold_)
            scaleBeforeFocusLoss_ = engine::Time::timeScale();
        focusHold_ = true;
        engine::Time::setTimeScale(kPausedTimeScale);
        SoundManager::Instance()->Pause();
    }
}

void GameManager::ChangeScene(const std::string& SceneName) {
    engine::SceneManager::LoadScene(SceneName);
}

void GameManager::LoadingCheckOff() {
    CheckGunSelectiontoLevel = false;
    Firsttimecheck = false;
    CheckMainMenutoGunSelection = false;
}

void GameManager::isGamePaused(bool status) {
    requestTimeScale(status ? kPausedTimeScale : 1.0f);
    GamePaused = status;
}

void GameManager::requestTimeScale(float scale) {
    if (focusHold_)
        scaleBeforeFocusLoss_ = scale;
    else
        engine::Time::setTimeScale(scale);
}

void GameManager::SetTimeScale(float scale) {
    if (Instance)
        Instance->requestTimeScale(scale);
    else
        engine::Time::setTimeScale(scale);
}

MonetizationData& GameManager::ads() const {
    return required(MData);
}

void GameManager::FirstLoadingStart() {
    mediation().ShowBanner(ads().OtherBanner, kSmallBannerPosition);
    mediation().ShowBigBanner(ads().FirstLoadingSceneBB, kBigBannerPosition);
    analytics().GA_FirstLoading();
}

void GameManager::LoadingStart() {
    mediation().ShowBanner(ads().OtherBanner, kSmallBannerPosition);
    mediation().ShowBigBanner(ads().LoadingSceneBB, kBigBannerPosition);
    analytics().GA_SecondLoading();
}

void GameManager::MainMenuStart() {
    mediation().ShowBanner(ads().OtherBanner, kSmallBannerPosition);
    mediation().HideBigBanner();
    analytics().GA_MainMenu();
}

void GameManager::WeaponSelectionStart() {
    mediation().HideBanner();
    mediation().HideBigBanner();
}

void GameManager::LevelSelectionStart() {
    mediation().HideBigBanner();
    analytics().GA_LevelSelection();
}

void GameManager::CharacterSelectionStart() {
    mediation().HideBigBanner();
    analytics().GA_CharacterSelection();
}

void GameManager::GamePlayStart() {
    mediation().HideBigBanner();
    mediation().ShowBanner(ads().GamePlayBanner, kSmallBannerPosition);
    analytics().GA_GamePlay();
}

void GameManager::MainMenuBigBanner(bool status) {
    if (status)
        mediation().ShowBigBanner(ads().MainMenuSceneBB, kMenuBigBannerPosition);
    else
        MainMenuStart();
}

void GameManager::ExitBigBanner(bool status) {
    MainMenuBigBanner(status);
}

void GameManager::panelBigBanner(bool status, bool MonetizationData::*placement,
                                 void (GameAnalyticsManager::*report)()) {
    if (!status) {
        GamePlayStart();
        return;
    }
    mediation().ShowBigBanner(ads().*placement, kBigBannerPosition);
    (analytics().*report)();
}

void GameManager::PauseBigBanner(bool status) {
    panelBigBanner(status, &MonetizationData::PausePanelBB, &GameAnalyticsManager::GA_GamePaused);
}

void GameManager::LevelCompleteBigBanner(bool status) {
    panelBigBanner(status, &MonetizationData::LevelCompletePanelBB,
                   &GameAnalyticsManager::GA_LevelComplete);
}

void GameManager::LevelFailBigBanner(bool status) {
    panelBigBanner(status, &MonetizationData::LevelFailPanelBB,
                   &GameAnalyticsManager::GA_LevelFail);
}

void GameManager::PlayBtnAd() {
    mediation().ShowInterstitial(ads().PlayButtonInterstitial);
}

void GameManager::LevelBtnAd() {
    mediation().ShowInterstitial(ads().LevelButtonInterstitial);
}

void GameManager::PauseBtnAd() {
    mediation().ShowInterstitial(ads().PauseButtonInterstitial);
}

void GameManager::LevelCompleteAd() {
    mediation().ShowInterstitial(ads().LevelCompleteInterstitial);
}

void GameManager::LevelFailAd() {
    mediation().ShowInterstitial(ads().LevelFailInterstitial);
}

void GameManager::HomeBtnAd() {
    mediation().ShowInterstitial(ads().MenuButtonInterstitial);
}

void GameManager::LoadAds() {
    MonetizationManager& manager = mediation();
    manager.LoadInterstitialMediation();
    manager.LoadBanner();
    manager.LoadBigBanner();
    manager.LoadRewardedVideoMediation();
}

void GameManager::RewardedAd() {
    mediation().ShowRewardedVideoMediation();
}

void GameManager::OnWatchVideoReward() {
    // The level controller sits above this layer, so it is reached through its class table.
    engine::Component* controller = nullptr;
    gameObject().world().forEachComponent([&](engine::Component& c) {
        if (!controller && c.className() == kLevelController && c.isActiveAndEnabled())
            controller = &c;
    });
    required(controller, kLevelController).call(kRewardOperation);
}

void GameManager::HideBigBanner() {
    mediation().HideBigBanner();
}
