#include "game/level/LevelCoins.h"

#include "game/combat/EnemyHandler.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentDataManager.h"

#include <string>

namespace level_coins {

void award(const engine::Ref<engine::Text>& label) {
    int coins = kCoinsPerKill * EnemyHandler::instance->enemykiled;
    GameManager& game = *GameManager::Instance;
    if (!game.Gdata)
        throw engine::MissingReferenceError(GameData::kTypeName);
    game.Gdata->Coins += coins;
    label->text = std::to_string(coins);
    PersistentDataManager::instance->SaveData();
}

} // namespace level_coins
