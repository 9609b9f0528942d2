#pragma once

#include "engine/math/Vec.h"

namespace frontend {

/// One emission of particles: where, which way, how many and how each one lives. The named
/// presets are the game's hit and weapon effects.
struct ParticleBurst {
    engine::Vec3 position;
    engine::Vec3 direction = engine::Vec3::up();
    float spreadDeg = 180;    // half-angle of the cone around `direction`
    float positionJitter = 0; // particles start within this radius of `position`
    int count = 8;
    float speedMin = 1, speedMax = 2;        // metres per second
    float lifeMin = 0.3f, lifeMax = 0.6f;    // seconds
    float sizeStart = 0.1f, sizeEnd = 0.05f; // edge length in metres
    engine::Color colorStart;
    engine::Color colorEnd{1, 1, 1, 0};
    float gravity = 0;     // metres per second squared, downwards; negative rises
    float drag = 0;        // fraction of speed lost per second
    bool additive = false; // light-like: adds to what is behind instead of covering it

    static ParticleBurst muzzleFlash(engine::Vec3 muzzle, engine::Vec3 forward);
    static ParticleBurst blood(engine::Vec3 hit, engine::Vec3 normal);
    static ParticleBurst deathPuff(engine::Vec3 position);
    static ParticleBurst sparks(engine::Vec3 hit, engine::Vec3 normal);
};

} // namespace frontend
