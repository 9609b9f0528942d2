// No scene uses this: the level's failed panel is GameOverHandler's, which pays the level's coins;
// this count-up form pays and saves nothing.
#pragma once

#include "game/level/CountUpPanel.h"

/// The count-up form of the level failed panel: main menu and restart only.
class levelFailedHandler : public CountUpPanel {
public:
    static constexpr const char* kTypeName = "levelFailedHandler";
    static void reflect(engine::TypeBuilder<levelFailedHandler>& t);

protected:
    const char* entryLogLine() const override;
};
