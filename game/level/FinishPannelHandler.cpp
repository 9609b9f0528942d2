#include "game/level/FinishPannelHandler.h"

#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/level/LevelCoins.h"
#include "game/transitions/ScalePresets.h"

void FinishPannelHandler::reflect(engine::TypeBuilder<FinishPannelHandler>& t) {
    t.extends<engine::Component>()
        .field("panel", &FinishPannelHandler::panel)
        .field("next", &FinishPannelHandler::next)
        .field("Restart", &FinishPannelHandler::Restart)
        .field("MainMenu", &FinishPannelHandler::MainMenu)
        .field("CoinImage", &FinishPannelHandler::CoinImage)
        .field("CoinText", &FinishPannelHandler::CoinText)
        .op("AddCoinsGamePlay", &FinishPannelHandler::AddCoinsGamePlay)
        .op("OnFinishPannelOpen", &FinishPannelHandler::OnFinishPannelOpen)
        .op("OnFinishPannelClose", &FinishPannelHandler::OnFinishPannelClose);
}

void FinishPannelHandler::Start() {
    AddCoinsGamePlay();
}

void FinishPannelHandler::AddCoinsGamePlay() {
    level_coins::award(CoinText);
}

void FinishPannelHandler::OnFinishPannelOpen() {
    // The level freezes behind the panel once its last element is in.
    transitions::elementPopIn({CoinImage, next, MainMenu, Restart},
                              [] { GameManager::SetTimeScale(0); });
}

void FinishPannelHandler::OnFinishPannelClose() {
    transitions::collapseTogether({{CoinImage, kElementCollapse},
                                   {next, kElementCollapse},
                                   {Restart, kElementCollapse},
                                   {MainMenu, kElementCollapse},
                                   {panel, kPanelCollapse}},
                                  [] { GameManager::SetTimeScale(1); });
}
