/*
 * On start, writes its cell size and agent radius into the shared navigation settings, which must
 * happen before the bake of its own object, then keeps the bake's result and polygon count in
 * reflected fields.
 */
#include "game/level/NavMeshBaker.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"

void NavMeshBaker::reflect(engine::TypeBuilder<NavMeshBaker>& t) {
    t.extends<engine::Component>()
        .field("cellSize", &NavMeshBaker::cellSize)
        .field("agentRadius", &NavMeshBaker::agentRadius)
        .field("baked", &NavMeshBaker::baked)
        .field("polygonCount", &NavMeshBaker::polygonCount);
}

void NavMeshBaker::Start() {
    engine::NavigationSystem& nav = engine::currentSystem<engine::NavigationSystem>();
    nav.settings.cellSize = cellSize;
    nav.settings.agentRadius = agentRadius;
    baked = nav.bake(gameObject());
    polygonCount = nav.polygonCount();
}
