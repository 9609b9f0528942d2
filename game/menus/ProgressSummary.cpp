#include "game/menus/ProgressSummary.h"

#include "game/core/GameManager.h"

#include <algorithm>
#include <string>

void ProgressSummary::reflect(engine::TypeBuilder<ProgressSummary>& t) {
    t.extends<engine::Component>()
        .field("coins", &ProgressSummary::coins)
        .field("level", &ProgressSummary::level);
}

void ProgressSummary::OnEnable() {
    if (!GameManager::Instance || !GameManager::Instance->Gdata)
        return;
    const GameData& record = *GameManager::Instance->Gdata;
    if (coins)
        coins->text = std::to_string(record.Coins);
    // Levels open one after another: the one after the last completed, up to the last.
    int open = std::clamp(record.LevelCompleted + 1, 1, GameData::kLevelCount);
    if (level)
        level->text = "LEVEL " + std::to_string(open);
}
