/*
 * Pays the level's coins first and then decides from the new balance whether the armoury button
 * shows, so the offer already counts what this level earned. Opening pops the elements in as a
 * chain and stops time at its end; closing collapses them with the frame and starts time again.
 * The chain reads the armoury button's active state, so Start has to run before OnFinishPannelOpen
 * for the two to agree.
 */
#include "game/level/FinishPannelHandler.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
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
        .field("armoury", &FinishPannelHandler::armoury)
        .op("AddCoinsGamePlay", &FinishPannelHandler::AddCoinsGamePlay)
        .op("OnFinishPannelOpen", &FinishPannelHandler::OnFinishPannelOpen)
        .op("OnFinishPannelClose", &FinishPannelHandler::OnFinishPannelClose);
}

void FinishPannelHandler::Start() {
    AddCoinsGamePlay();
    offerArmoury();
}

int FinishPannelHandler::affordableUpgrade() const {
    if (!GameManager::Instance || !GameManager::Instance->Gdata)
        return -1;
    const GameData& data = *GameManager::Instance->Gdata;
    // Only the first weapon not owned is considered, even when a later one is cheaper. With prices
    // 0, 500 and 2000 and just the first owned, 600 coins return 1 and 400 coins return -1. The
    // loop ends with the shorter list, so a weapon without a price is not offered.
    for (std::size_t i = 0; i < prices.size() && i < data.CheckUnlockWeapon.size(); ++i)
        if (!data.CheckUnlockWeapon[i])
            return data.Coins >= prices[i] ? static_cast<int>(i) : -1;
    return -1;
}

void FinishPannelHandler::offerArmoury() {
    if (!armoury)
        return;
    bool offered = affordableUpgrade() >= 0;
    armoury->SetActive(offered);
    // Without an offer NEXT LEVEL keeps its own place and size; it moves aside only when ARMOURY
    // is there to stand beside it.
    if (!offered || !next)
        return;
    if (auto* place = next->GetComponent<engine::RectTransform>())
        place->place(nextBesideOffset, nextBesideSize);
}

void FinishPannelHandler::AddCoinsGamePlay() {
    level_coins::award(CoinText);
}

void FinishPannelHandler::OnFinishPannelOpen() {
    // The level freezes behind the panel once its last element is in.
    std::vector<engine::Ref<engine::GameObject>> elements{CoinImage, next};
    if (armoury && armoury->activeSelf())
        elements.push_back(armoury); // a hidden offer takes no turn in the chain
    elements.insert(elements.end(), {MainMenu, Restart});
    transitions::elementPopIn(std::move(elements), [] { GameManager::SetTimeScale(0); });
}

void FinishPannelHandler::OnFinishPannelClose() {
    transitions::collapseTogether({{CoinImage, kElementCollapse},
                                   {next, kElementCollapse},
                                   {armoury, kElementCollapse},
                                   {Restart, kElementCollapse},
                                   {MainMenu, kElementCollapse},
                                   {panel, kPanelCollapse}},
                                  [] { GameManager::SetTimeScale(1); });
}
