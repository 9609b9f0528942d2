/*
 * Pays from the kill count as it stands; nothing remembers an earlier payout, so each call pays in
 * full.
 */
#include "game/level/LevelCoins.h"

#include "game/core/GameManager.h"
#include "game/core/PersistentDataManager.h"
#include "game/support/Required.h"
#include "game/zombie/EnemyHandler.h"

#include <string>

namespace level_coins {

void award(const engine::Ref<engine::Text>& label) {
    // Widened before multiplying, so the product cannot overflow int; 12 kills give 600.
    long long coins = (long long)kCoinsPerKill * EnemyHandler::instance->enemykiled;
    required(GameManager::Instance->Gdata).addCoins(coins);
    label->text = std::to_string(coins);
    PersistentDataManager::instance->SaveData();
}

} // namespace level_coins
