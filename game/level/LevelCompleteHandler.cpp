/*
 * Replaces the base panel's button sequence with nested fills, each started by the previous one's
 * completion: 0.2 s, 0.25 s, then 0.3 s for the next-level button.
 */
#include "game/level/LevelCompleteHandler.h"

#include "engine/log/Log.h"

void LevelCompleteHandler::reflect(engine::TypeBuilder<LevelCompleteHandler>& t) {
    t.extends<CountUpPanel>().field("NextLevelBtn", &LevelCompleteHandler::NextLevelBtn);
}

void LevelCompleteHandler::AppearBtns() {
    engine::Ref<LevelCompleteHandler> self(this);
    fill(MainMenuBtn, kMainMenuFill, [self] {
        fill(self->RestartBtn, kRestartFill, [self] {
            fill(self->NextLevelBtn, kNextLevelFill,
                 [] { engine::Log::info("Buttons Appeared "); });
        });
    });
}
