/*
 * Builds a prefab's objects: creates the root in the world, places it, then lets the prefab's
 * builder fill it.
 */
#include "engine/core/Prefab.h"

#include "engine/core/World.h"

namespace engine {

GameObject& Instantiate(World& world, const Prefab& prefab, Vec3 position, Quat rotation,
                        GameObject* parent) {
    // Lives until the return, so creating, placing and building all happen inside one scope.
    World::BuildScope scope(world);
    GameObject& root = world.create(prefab.name + "(Clone)", parent);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    if (prefab.build)
        prefab.build(root);
    return root;
}

GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, GameObject* parent) {
    return Instantiate(currentWorld(), prefab, position, rotation, parent);
}

} // namespace engine
