#include "game/menus/LockedLevelHint.h"

#include "game/menus/MenuSound.h"

#include <string>

void LockedLevelHint::reflect(engine::TypeBuilder<LockedLevelHint>& t) {
    t.extends<engine::Component>()
        .field("hint", &LockedLevelHint::hint)
        .op("Explain", &LockedLevelHint::Explain);
}

void LockedLevelHint::Explain(int level) {
    if (!hint || level < 2)
        return;
    MenuSound::click();
    hint->text = "Level " + std::to_string(level) + " is locked: win level " +
                 std::to_string(level - 1) + " to open it";
    hint->color = kLockedColour;
}
