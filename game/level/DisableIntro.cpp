/*
 * Swaps the intro for play in Start: the intro object goes inactive, the HUD and controls go
 * active, and the player's input component is enabled last.
 */
#include "game/level/DisableIntro.h"

#include "game/player/InputControl.h"
#include "game/support/Required.h"

void DisableIntro::reflect(engine::TypeBuilder<DisableIntro>& t) {
    t.extends<engine::Component>()
        .field("intro", &DisableIntro::intro)
        .field("hud", &DisableIntro::hud)
        .field("cf", &DisableIntro::cf)
        .field("fpsMain", &DisableIntro::fpsMain);
}

void DisableIntro::Start() {
    intro->SetActive(false);
    hud->SetActive(true);
    cf->SetActive(true);
    required<InputControl>(*fpsMain).setEnabled(true);
}
