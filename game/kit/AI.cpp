#include "game/kit/AI.h"

#include "engine/core/GameObject.h"

void AI::reflect(engine::TypeBuilder<AI>& t) {
    t.extends<engine::Component>()
        .field("damaged", &AI::damaged)
        .field("huntPlayer", &AI::huntPlayer)
        .field("target", &AI::target)
        .field("factionNum", &AI::factionNum)
        .field("playerAttacked", &AI::playerAttacked)
        .field("playerIsBehind", &AI::playerIsBehind)
        .field("attackedTime", &AI::attackedTime);
}

void AI::Update() {
    // The player counts as behind when it stands in the half-space behind the character.
    if (!playerObj)
        return;
    engine::Vec3 toPlayer = playerObj->transform().position() - transform().position();
    playerIsBehind = engine::dot(transform().forward(), toPlayer) < 0;
}
