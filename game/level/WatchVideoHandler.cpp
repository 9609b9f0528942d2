/*
 * Runs the buttons of the time-out offer. Enabling it sets the watch button from the ad side's
 * answer, a press that finds no video greys it and may set retryAt_, and Update polls that time to
 * ask again. Declining asks UIManager to start closing the offer, then collapses it and hands over
 * to the failed panel.
 */
#include "game/level/WatchVideoHandler.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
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
        .field("WatchVideoCaption", &WatchVideoHandler::WatchVideoCaption)
        .op("WatchVideo", &WatchVideoHandler::WatchVideo)
        .op("NoThanksBtnClicked", &WatchVideoHandler::NoThanksBtnClicked);
}

void WatchVideoHandler::OnEnable() {
    // A retry still pending from an earlier showing must not fire in this one.
    retryAt_.reset();
    offerVideo(AdPlacements::Instance && AdPlacements::Instance->rewardedVideoOn());
}

void WatchVideoHandler::Update() {
    // Real time keeps this wait independent of the game's time scale: a press at 20.0 is asked
    // again in the first frame at or after 21.5.
    if (retryAt_ && engine::Time::realtimeSinceStartup() >= *retryAt_) {
        retryAt_.reset();
        offerVideo(AdPlacements::Instance->rewardedVideoOn());
    }
}

void WatchVideoHandler::WatchVideo() {
    // The offer stays open until the ad side reports a watched video.
    if (AdPlacements::Instance->showRewardedVideo())
        return;
    engine::Log::info("No rewarded video to show: the watch button waits");
    offerVideo(false);
    // With rewarded video off no retry is set, so the button stays greyed until the next OnEnable.
    if (AdPlacements::Instance->rewardedVideoOn())
        retryAt_ = engine::Time::realtimeSinceStartup() + kRetrySeconds;
}

void WatchVideoHandler::offerVideo(bool available) {
    if (WatchVideoBtn)
        if (auto* button = WatchVideoBtn->GetComponent<engine::Button>())
            button->interactable = available;
    if (WatchVideoCaption)
        WatchVideoCaption->text = available ? kWatchCaption : kNoVideoCaption;
}

void WatchVideoHandler::NoThanksBtnClicked() {
    // A further press during the collapse gets false here, so the chain and its callback run once
    // per offer.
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
