// No scene uses this: the level's complete panel is FinishPannelHandler's, which pays the level's
// coins; this count-up form pays and saves nothing.
#pragma once

#include "game/level/CountUpPanel.h"

/// The count-up form of the level complete panel; its buttons end with the next-level button.
class LevelCompleteHandler : public CountUpPanel {
public:
    static constexpr const char* kTypeName = "LevelCompleteHandler";
    static void reflect(engine::TypeBuilder<LevelCompleteHandler>& t);

    static constexpr float kNextLevelFill = 0.3f;

    engine::Ref<engine::GameObject> NextLevelBtn;

protected:
    const char* entryLogLine() const override { return "LEVEL COMPLETE SCRIPT ENTRY "; }
    void AppearBtns() override;
};
