/*
 * Looks up the selected level's kill total when the level starts and writes it to the counter's
 * label, while a static reference gives other code access to the handler.
 */
#include "game/zombie/EnemyHandler.h"

#include "engine/core/Errors.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

engine::Ref<EnemyHandler> EnemyHandler::instance;

void EnemyHandler::reflect(engine::TypeBuilder<EnemyHandler>& t) {
    t.extends<engine::Component>()
        .field("enemykill", &EnemyHandler::enemykill)
        .field("enemykiled", &EnemyHandler::enemykiled)
        .field("enemies", &EnemyHandler::enemies)
        .field("totalEnemies", &EnemyHandler::totalEnemies)
        .field("total", &EnemyHandler::total);
}

// Level 1 reads enemies[0], so the list needs an entry for each selectable level.
int EnemyHandler::totalFor(int selectedLevel) const {
    return engine::at(enemies, selectedLevel - 1);
}

// The first handler to wake keeps the place; a later one does not replace it.
void EnemyHandler::Awake() {
    if (!instance)
        instance = this;
}

void EnemyHandler::Start() {
    totalEnemies = totalFor(GameManager::Instance->SelectedLevel);
    total->text = "/ " + std::to_string(totalEnemies);
}
