/*
 * Removes the whole object from the world when its hit points run out.
 */
#include "game/props/BreakableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void BreakableObject::reflect(engine::TypeBuilder<BreakableObject>& t) {
    t.extends<DamageableObject>();
}

void BreakableObject::Break() {
    gameObject().world().Destroy(gameObject());
}
