#include "game/level/WatchVideoHandler.h"

#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/level/UIManager.h"
#include "game/monetization/AdPlacements.h"
#include "game/transitions/ScalePresets.h"

void WatchVideoHandler::reflect(engine::TypeBuilder<WatchVideoHandler>& t) {
    t.extends<engine::Component>()
        .field("WatchVideoBtn", &WatchVideoHandler::WatchVideoBtn)
        .field("NoThanksBtn", &WatchVideoHandler::NoThanksBtn)
        .field("WatchVideoPannel", &WatchVideoHandler::WatchVideoPannel)
        .field("Pannel", &WatchVideoHandler::Pannel)
        .op("WatchVideo", &WatchVideoHandler::WatchVideo)
        .op("NoThanksBtnClicked", &WatchVideoHandler::NoThanksBtnClicked);
}

void WatchVideoHandler::WatchVideo() {
    // The offer stays open until the ad side reports a watched video.
    AdPlacements::Instance->RewardedAd();
}

void WatchVideoHandler::NoThanksBtnClicked() {
    if (!UIManager::Instance->beginOfferClose())
        return;
    engine::Ref<WatchVideoHandler> self(this);
    transitions::chainedCollapse(
        {{NoThanksBtn, kCollapseStep}, {WatchVideoBtn, kCollapseStep}, {Pannel, kCollapseStep}},
        engine::Ease::InBounce, [self] {
            GameManager::SetTimeScale(1);
            UIManager::Instance->OnLevelFailedPannelShow();
            self->WatchVideoPannel->SetActive(false);
        });
}
