#include "game/level/PausePannelHandler.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/transitions/ScalePresets.h"

void PausePannelHandler::reflect(engine::TypeBuilder<PausePannelHandler>& t) {
    t.extends<engine::Component>()
        .field("Resume", &PausePannelHandler::Resume)
        .field("Restart", &PausePannelHandler::Restart)
        .field("MainMenu", &PausePannelHandler::MainMenu)
        .field("Settings", &PausePannelHandler::Settings)
        .field("panel", &PausePannelHandler::panel)
        .op("OnPausePannelOpen", &PausePannelHandler::OnPausePannelOpen)
        .op("OnPausePannelClose", &PausePannelHandler::OnPausePannelClose)
        .op("ShowOpened", &PausePannelHandler::ShowOpened);
}

void PausePannelHandler::OnPausePannelOpen() {
    if (Settings)
        transitions::elementPopIn({Resume, MainMenu, Restart, Settings});
    else
        transitions::elementPopIn({Resume, MainMenu, Restart});
}

void PausePannelHandler::OnPausePannelClose() {
    // An opening still under way would finish behind the hidden panel: a second back press
    // leaves a frame pop-in waiting on game time, whose end would pause the level again.
    for (const auto& part : {Resume, Restart, MainMenu, panel})
        engine::Tweens::kill(*part);
    if (Settings) {
        engine::Tweens::kill(*Settings);
        transitions::collapseTogether({{Settings, kCollapseSeconds}});
    }
    // The controller hides the panel in the same frame; the elements end at 0 for the next open.
    transitions::collapseTogether({{Resume, kCollapseSeconds},
                                   {Restart, kCollapseSeconds},
                                   {MainMenu, kCollapseSeconds},
                                   {panel, kCollapseSeconds}});
}

void PausePannelHandler::ShowOpened() {
    for (const auto& part : {Resume, Restart, MainMenu, panel}) {
        engine::Tweens::kill(*part);
        part->transform().setLocalScale({1, 1, 1});
    }
}
