/*
 * Each LateUpdate copies the player's x and z but keeps its own y and rotation, so player must be
 * set.
 */
#include "game/unplaced/MiniMap.h"

#include "engine/core/GameObject.h"

void MiniMap::reflect(engine::TypeBuilder<MiniMap>& t) {
    t.extends<engine::Component>().field("player", &MiniMap::player);
}

void MiniMap::LateUpdate() {
    engine::Vec3 followed = player->transform().position();
    engine::Vec3 p = transform().position();
    transform().setPosition({followed.x, p.y, followed.z});
}
