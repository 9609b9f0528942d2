/*
 * Animates the settings buttons in and out and swaps the panel for the main menu on closing.
 * Opening only plays the pop-in and does not activate the panel itself. Closing goes through the
 * shared AdPlacements and MainMenuHandler instances, so both must exist by then.
 */
#include "game/menus/SettingPannelHandler.h"

#include "game/menus/MainMenuHandler.h"
#include "game/monetization/AdPlacements.h"
#include "game/transitions/ScalePresets.h"

void SettingPannelHandler::reflect(engine::TypeBuilder<SettingPannelHandler>& t) {
    t.extends<engine::Component>()
        .field("music", &SettingPannelHandler::music)
        .field("sound", &SettingPannelHandler::sound)
        .field("display", &SettingPannelHandler::display)
        .field("pace", &SettingPannelHandler::pace)
        .field("info", &SettingPannelHandler::info)
        .field("back", &SettingPannelHandler::back)
        .field("SettingPanel", &SettingPannelHandler::SettingPanel)
        .op("OnSettingPannelOpen", &SettingPannelHandler::OnSettingPannelOpen)
        .op("OnSettingPannelClose", &SettingPannelHandler::OnSettingPannelClose);
}

void SettingPannelHandler::OnSettingPannelOpen() {
    transitions::elementPopIn({music, sound, display, pace, info, back});
}

void SettingPannelHandler::OnSettingPannelClose() {
    // Passing false does more than hide the big banner: it runs AdPlacements::MainMenuStart, which
    // also asks for the small banner and reports the main menu to analytics.
    AdPlacements::Instance->MainMenuBigBanner(false);
    // The back button pops in with the others but is not part of this collapse.
    transitions::collapseTogether({{music, kCollapseSeconds},
                                   {sound, kCollapseSeconds},
                                   {display, kCollapseSeconds},
                                   {pace, kCollapseSeconds},
                                   {info, kCollapseSeconds}});
    // The menu comes back at once; the buttons finish shrinking on the hidden panel.
    MainMenuHandler::Instance->MainMenuPannel->SetActive(true);
    SettingPanel->SetActive(false);
}
