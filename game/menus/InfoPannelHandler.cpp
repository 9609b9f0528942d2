/*
 * Animates the info panel in and out. Opening pops the card, logo and back button in; closing
 * collapses them in the reverse order and, once that chain is done, brings back the menu with its
 * title and hides the panel.
 */
#include "game/menus/InfoPannelHandler.h"

#include "game/monetization/AdPlacements.h"
#include "game/transitions/ScalePresets.h"

void InfoPannelHandler::reflect(engine::TypeBuilder<InfoPannelHandler>& t) {
    t.extends<engine::Component>()
        .field("back", &InfoPannelHandler::back)
        .field("InfoPannel", &InfoPannelHandler::InfoPannel)
        .field("Pannel", &InfoPannelHandler::Pannel)
        .field("MainMenuPannel", &InfoPannelHandler::MainMenuPannel)
        .field("Logo", &InfoPannelHandler::Logo)
        .field("MenuTitle", &InfoPannelHandler::MenuTitle)
        .op("OnInfoPannelOpen", &InfoPannelHandler::OnInfoPannelOpen)
        .op("OnInfoPannelClose", &InfoPannelHandler::OnInfoPannelClose);
}

void InfoPannelHandler::OnInfoPannelOpen() {
    transitions::elementPopIn({Pannel, Logo->gameObject(), back});
}

void InfoPannelHandler::OnInfoPannelClose() {
    // The callback runs after this method has returned, so it reaches the component through its
    // own reference.
    engine::Ref<InfoPannelHandler> self(this);
    transitions::chainedCollapse({{back, kCollapseSeconds},
                                  {Logo->gameObject(), kCollapseSeconds},
                                  {Pannel, kCollapseSeconds}},
                                 engine::Ease::OutBounce, [self] {
                                     // AdPlacements::Instance is used unchecked, so it must exist
                                     // when the collapse ends.
                                     AdPlacements::Instance->HideBigBanner();
                                     self->MenuTitle->SetActive(true);
                                     self->MainMenuPannel->SetActive(true);
                                     // InfoPannel is hidden only here, because the collapsing
                                     // parts have to stay visible until the chain ends.
                                     self->InfoPannel->SetActive(false);
                                 });
}
