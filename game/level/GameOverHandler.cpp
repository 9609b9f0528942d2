/*
 * Pays the level's coins in Start, and opens and closes the failed panel through the shared scale
 * transitions. Opening and closing are separate operations that the panel's owner triggers; no
 * state is kept here between them.
 */
#include "game/level/GameOverHandler.h"

#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/level/LevelCoins.h"
#include "game/transitions/ScalePresets.h"

void GameOverHandler::reflect(engine::TypeBuilder<GameOverHandler>& t) {
    t.extends<engine::Component>()
        .field("panel", &GameOverHandler::panel)
        .field("Restart", &GameOverHandler::Restart)
        .field("MainMenu", &GameOverHandler::MainMenu)
        .field("stars", &GameOverHandler::stars)
        .field("a", &GameOverHandler::a)
        .field("b", &GameOverHandler::b)
        .field("CoinImage", &GameOverHandler::CoinImage)
        .field("CoinText", &GameOverHandler::CoinText)
        .op("AddCoinsGamePlay", &GameOverHandler::AddCoinsGamePlay)
        .op("OnGOverPannelOpen", &GameOverHandler::OnGOverPannelOpen)
        .op("OnGOverPannelClose", &GameOverHandler::OnGOverPannelClose);
}

void GameOverHandler::Start() {
    AddCoinsGamePlay();
}

void GameOverHandler::AddCoinsGamePlay() {
    level_coins::award(CoinText);
}

void GameOverHandler::OnGOverPannelOpen() {
    // No completion callback is passed, so opening leaves the time scale alone, unlike
    // FinishPannelHandler, which stops time here.
    transitions::elementPopIn({CoinImage, MainMenu, Restart});
}

void GameOverHandler::OnGOverPannelClose() {
    transitions::collapseTogether({{Restart, kButtonCollapse},
                                   {MainMenu, kButtonCollapse},
                                   {CoinImage, kCoinCollapse},
                                   {panel, kPanelCollapse}},
                                  [] {
                                      // Closing does touch the time scale: play resumes at normal
                                      // speed and the pause flag clears together with it. The
                                      // callback captures nothing and goes through GameManager's
                                      // statics, so it does not depend on this handler.
                                      GameManager::SetTimeScale(1);
                                      GameManager::Instance->GamePaused = false;
                                  });
}
