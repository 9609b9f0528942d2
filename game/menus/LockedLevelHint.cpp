/*
 * Writes into one shared hint line which win opens a locked level or the horde, with a click
 * sound.
 */
#include "game/menus/LockedLevelHint.h"

#include "game/core/GameData.h"
#include "game/menus/MenuSound.h"

#include <string>

void LockedLevelHint::reflect(engine::TypeBuilder<LockedLevelHint>& t) {
    t.extends<engine::Component>()
        .field("hint", &LockedLevelHint::hint)
        .op("Explain", &LockedLevelHint::Explain)
        .op("ExplainHorde", &LockedLevelHint::ExplainHorde);
}

// Levels count from 1 here, and level 1 has no earlier level to win, so anything below 2 is
// ignored without a sound. Level 3 asks for a win in level 2.
void LockedLevelHint::Explain(int level) {
    if (!hint || level < 2)
        return;
    MenuSound::click();
    hint->text = "Level " + std::to_string(level) + " is locked: win level " +
                 std::to_string(level - 1) + " to open it";
    hint->color = kLockedColour;
}

void LockedLevelHint::ExplainHorde() {
    if (!hint)
        return;
    MenuSound::click();
    hint->text =
        "HORDE is locked: win level " + std::to_string(GameData::kLevelCount) + " to open it";
    hint->color = kLockedColour;
}
