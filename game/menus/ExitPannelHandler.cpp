/*
 * Animates the exit confirmation in and out. Opening pops the card and both buttons in; closing
 * collapses them in a chain, and only when that has finished does the main menu return and the
 * whole panel go.
 */
#include "game/menus/ExitPannelHandler.h"

#include "game/monetization/AdPlacements.h"
#include "game/transitions/ScalePresets.h"

void ExitPannelHandler::reflect(engine::TypeBuilder<ExitPannelHandler>& t) {
    t.extends<engine::Component>()
        .field("ExitPannel", &ExitPannelHandler::ExitPannel)
        .field("Pannel", &ExitPannelHandler::Pannel)
        .field("MainMenuPannel", &ExitPannelHandler::MainMenuPannel)
        .field("Yes", &ExitPannelHandler::Yes)
        .field("No", &ExitPannelHandler::No)
        .op("OnExitPannelOpen", &ExitPannelHandler::OnExitPannelOpen)
        .op("OnExitPannelClose", &ExitPannelHandler::OnExitPannelClose);
}

void ExitPannelHandler::OnExitPannelOpen() {
    transitions::elementPopIn({Pannel, Yes->gameObject(), No->gameObject()});
}

void ExitPannelHandler::OnExitPannelClose() {
    engine::Ref<ExitPannelHandler> self(this);
    // The buttons go before the card they stand on: 0.1, 0.25 and 0.1 seconds, 0.45 in all when
    // run one after another.
    transitions::chainedCollapse({{Yes->gameObject(), kYesSeconds},
                                  {No->gameObject(), kNoSeconds},
                                  {Pannel, kPannelSeconds}},
                                 engine::Ease::OutBounce, [self] {
                                     // Runs after OnExitPannelClose has returned, hence the
                                     // captured self. AdPlacements::Instance must be set by then,
                                     // as it is not checked.
                                     AdPlacements::Instance->HideBigBanner();
                                     self->MainMenuPannel->SetActive(true);
                                     self->ExitPannel->SetActive(false);
                                 });
}
