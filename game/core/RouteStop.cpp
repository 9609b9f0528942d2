/*
 * Connects a level to the scene route. Start marks the route as coming from gameplay and opens the
 * gameplay hook; the button operations then change scene through GameManager or the scene manager.
 * GameManager::Instance must be set before any of them runs.
 */
#include "game/core/RouteStop.h"

#include "engine/scene/SceneManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/monetization/GameAnalyticsManager.h"

#include <algorithm>

namespace {

constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kPlayScene = "PlayScene";

GameManager& game() {
    return *GameManager::Instance;
}

} // namespace

void RouteStop::reflect(engine::TypeBuilder<RouteStop>& t) {
    t.extends<engine::Component>()
        .op("OnMainMenuButtonClick", &RouteStop::OnMainMenuButtonClick)
        .op("Menu", &RouteStop::Menu)
        .op("OnRestartLevel", &RouteStop::OnRestartLevel)
        .op("OnNextLevel", &RouteStop::OnNextLevel);
}

void RouteStop::Start() {
    game().FromGamePlay = true;
    game().GamePlayStart();
}

void RouteStop::OnMainMenuButtonClick() {
    game().HideBigBanner();
    game().LoadingCheckOff();
    // Must follow LoadingCheckOff, which clears this flag too; set earlier, it would be lost and
    // the next loading screen would go to the play scene.
    game().CheckMainMenutoGunSelection = true;
    game().ChangeScene(kMainMenuScene);
    game().HomeBtnAd();
}

void RouteStop::Menu() {
    engine::SceneManager::LoadScene(kMainMenuScene);
    game().HomeBtnAd();
}

void RouteStop::OnRestartLevel() {
    game().ChangeScene(kPlayScene);
}

void RouteStop::OnNextLevel() {
    // The selection stops at kLevelCount, so going on from there loads the same level number
    // again.
    game().SelectedLevel = std::min(game().SelectedLevel + 1, GameData::kLevelCount);
    GameAnalyticsManager::instance->GA_NextLevel();
    game().ChangeScene(kPlayScene);
}
