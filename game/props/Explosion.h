#pragma once

#include "engine/math/Vec.h"

namespace engine {
class Component;
class World;
} // namespace engine

/// Blast damage shared by explosive barrels and mines: falls off with distance, reaches
/// characters through their full damage rules and the player through its damage intake.
namespace Explosion {
void blast(engine::World& world, engine::Vec3 centre, float radius, float damage);
/// Blasts at `source`'s place and removes its object: the barrel or mine is gone.
void detonate(engine::Component& source, float radius, float damage);
} // namespace Explosion
