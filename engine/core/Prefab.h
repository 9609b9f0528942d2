#pragma once

#include "engine/math/Vec.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;
class World;

/// A template of objects: a builder that fills a fresh root with components and children.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

/// Builds a copy of the template at a place; its hooks run once it is whole.
GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                        GameObject* parent = nullptr);
GameObject& Instantiate(World& world, const Prefab& prefab, Vec3 position, Quat rotation,
                        GameObject* parent = nullptr);

} // namespace engine
