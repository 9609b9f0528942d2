/*
 * Picks the next scene from GameManager's routing flags, fills the bar while it waits, and then
 * changes scene. Each branch of Start launches one routine, and all four end in loadAfter with
 * their own time and scene name. The startup branch also schedules two ad calls, which
 * onceConfigured holds back while the server's configuration is pending. Update only mirrors the
 * bar's fill into the label.
 */
#include "game/menus/LoadingScriptHandler.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/monetization/AdPlacements.h"
#include "game/monetization/ServerIntegrationManager.h"
#include "game/sound/AudioClipsSource.h"
#include "game/sound/SoundManager.h"
#include "game/support/Required.h"

#include <cmath>

namespace {

constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kWeaponSelectionScene = "WeaponSelection";
constexpr const char* kLevelSelectionScene = "LevelSelection";
constexpr const char* kPlayScene = "PlayScene";

AdPlacements& placements() {
    return *AdPlacements::Instance;
}

} // namespace

void LoadingScriptHandler::reflect(engine::TypeBuilder<LoadingScriptHandler>& t) {
    using Self = LoadingScriptHandler;
    t.extends<engine::Component>()
        .field("loading", &Self::loading)
        .field("Gdata", &Self::Gdata)
        .field("title", &Self::title)
        .field("logo", &Self::logo)
        .field("CountText", &Self::CountText)
        // Started by name after a delay.
        .op("LoadAds", &Self::LoadAds)
        .op("ShowNecessaryAds", &Self::ShowNecessaryAds);
}

void LoadingScriptHandler::Start() {
    GameManager& game = *GameManager::Instance;
    // The order of the tests matters, since the first match wins. Startup leads to the main menu
    // and sets CheckMainMenutoGunSelection; the next visit swaps that flag for
    // CheckGunSelectiontoLevel and opens weapon selection; the one after clears it and opens level
    // selection; with no flag left, the play scene loads.
    if (game.Firsttimecheck) {
        // These strings must match the names registered in reflect. Loading comes at 2 seconds and
        // showing at 3, both well inside the 10 second startup stay.
        Invoke("LoadAds", kAdsPreparedAfter);
        Invoke("ShowNecessaryAds", kStartupAdsShownAfter);
        fillBar(kStartupSeconds);
        StartCoroutine(FirstLoadScene());
        SoundManager& sound = *SoundManager::Instance();
        sound.PlayBackgroundMusic(AudioClipsSource::Instance->MainMenuClip);
        sound.Play();
        game.CheckMainMenutoGunSelection = true;
    } else if (game.CheckMainMenutoGunSelection) {
        fillBar(kWeaponSeconds);
        game.CheckMainMenutoGunSelection = false;
        game.CheckGunSelectiontoLevel = true;
        StartCoroutine(SecLoadScene());
        placements().LoadingStart();
    } else if (game.CheckGunSelectiontoLevel) {
        StartCoroutine(FiveLoadScene());
        placements().LoadingStart();
        fillBar(kLevelSelectionSeconds);
        game.CheckGunSelectiontoLevel = false;
    } else {
        fillBar(kPlaySeconds);
        StartCoroutine(thirdLoadScene());
        placements().LoadingStart();
    }
    game.Firsttimecheck = false;
}

void LoadingScriptHandler::Update() {
    if (!CountText || !loading)
        return;
    // The fill runs from 0 to 1 and is rounded to the nearest whole number, so 0.456 reads "46%".
    if (const auto* bar = loading->GetComponent<engine::Image>())
        CountText->text = std::to_string(std::lround(bar->fillAmount * 100)) + "%";
}

void LoadingScriptHandler::LoadAds() {
    onceConfigured([] { placements().LoadAds(); });
}

void LoadingScriptHandler::ShowNecessaryAds() {
    onceConfigured([] { placements().FirstLoadingStart(); });
}

// The manager is looked up afresh on each call, and having none counts as settled, so a scene
// without it does not hold the ads back.
bool LoadingScriptHandler::configurationPending() const {
    const auto* server = gameObject().world().FindObjectOfType<ServerIntegrationManager>();
    return server && server->waiting();
}

// With nothing pending the action runs before this returns; otherwise it runs on a later frame.
void LoadingScriptHandler::onceConfigured(std::function<void()> action) {
    if (configurationPending())
        StartCoroutine(afterConfiguration(std::move(action)));
    else
        action();
}

// The action is taken by value because the routine outlives the call that started it.
engine::Routine LoadingScriptHandler::afterConfiguration(std::function<void()> action) {
    // Ads prepared from the built-in record would ignore what the configuration says.
    while (configurationPending())
        co_await engine::NextFrame{};
    action();
}

// Each branch passes the same constant here as its routine waits for, so the bar is full about
// when the scene changes. Change both uses together.
void LoadingScriptHandler::fillBar(float seconds) {
    engine::Tweens::fillAmount(required<engine::Image>(*loading), 1, seconds);
}

// The scene name is an owned string for the same reason: it is read only after the wait.
engine::Routine LoadingScriptHandler::loadAfter(float seconds, std::string scene) {
    co_await engine::WaitForSeconds{seconds};
    placements().HideBigBanner();
    GameManager::Instance->ChangeScene(scene);
}

engine::Routine LoadingScriptHandler::FirstLoadScene() {
    return loadAfter(kStartupSeconds, kMainMenuScene);
}

engine::Routine LoadingScriptHandler::SecLoadScene() {
    return loadAfter(kWeaponSeconds, kWeaponSelectionScene);
}

engine::Routine LoadingScriptHandler::FiveLoadScene() {
    return loadAfter(kLevelSelectionSeconds, kLevelSelectionScene);
}

engine::Routine LoadingScriptHandler::thirdLoadScene() {
    return loadAfter(kPlaySeconds, kPlayScene);
}
