/*
 * Builds ready-made emission settings for four effects. Each function starts from the struct's
 * defaults, so a field it leaves alone, such as zero drag or covering blending, keeps its default
 * value. Nothing moves here: ParticleSystem::emit turns such a value into live particles and draws
 * the random spread, speed and life from its ranges.
 */
#include "frontend/world/ParticleBurst.h"

namespace frontend {

using engine::Color;
using engine::Vec3;

ParticleBurst ParticleBurst::muzzleFlash(Vec3 muzzle, Vec3 forward) {
    ParticleBurst b;
    b.position = muzzle;
    b.direction = forward;
    b.spreadDeg = 18;
    b.count = 6;
    b.speedMin = 0.5f, b.speedMax = 3.0f;
    // Even the fastest particle covers at most 3.0 * 0.08 = 0.24 m, which keeps the flash at the
    // muzzle.
    b.lifeMin = 0.04f, b.lifeMax = 0.08f;
    b.sizeStart = 0.28f, b.sizeEnd = 0.1f;
    b.colorStart = Color{1.0f, 0.92f, 0.6f, 1.0f};
    b.colorEnd = Color{1.0f, 0.45f, 0.1f, 0.0f};
    b.additive = true;
    return b;
}

ParticleBurst ParticleBurst::blood(Vec3 hit, Vec3 normal) {
    ParticleBurst b;
    b.position = hit;
    b.direction = normal;
    b.spreadDeg = 50;
    b.positionJitter = 0.05f;
    b.count = 14;
    b.speedMin = 1.2f, b.speedMax = 3.5f;
    b.lifeMin = 0.35f, b.lifeMax = 0.7f;
    b.sizeStart = 0.08f, b.sizeEnd = 0.04f;
    b.colorStart = Color::rgb(0x8a1c1c);
    b.colorEnd = Color::rgb(0x4a0e0e, 0.0f);
    b.gravity = 9.8f;
    b.drag = 0.5f;
    return b;
}

ParticleBurst ParticleBurst::deathPuff(Vec3 position) {
    ParticleBurst b;
    b.position = position;
    b.direction = Vec3::up();
    // A half-angle above 90 degrees lets some particles start slightly downwards.
    b.spreadDeg = 100;
    b.positionJitter = 0.35f;
    b.count = 18;
    b.speedMin = 0.3f, b.speedMax = 1.4f;
    b.lifeMin = 0.8f, b.lifeMax = 1.5f;
    b.sizeStart = 0.45f, b.sizeEnd = 1.3f;
    b.colorStart = Color{0.56f, 0.5f, 0.47f, 0.75f};
    b.colorEnd = Color{0.5f, 0.46f, 0.46f, 0.0f};
    // Negative gravity lifts the puff while drag eats its starting speed, so it settles towards a
    // slow rise of about 0.4 / 1.8 = 0.22 m/s.
    b.gravity = -0.4f;
    b.drag = 1.8f;
    return b;
}

ParticleBurst ParticleBurst::sparks(Vec3 hit, Vec3 normal) {
    ParticleBurst b;
    b.position = hit;
    b.direction = normal;
    b.spreadDeg = 65;
    b.count = 12;
    b.speedMin = 3.0f, b.speedMax = 7.0f;
    b.lifeMin = 0.2f, b.lifeMax = 0.45f;
    b.sizeStart = 0.05f, b.sizeEnd = 0.015f;
    b.colorStart = Color{1.0f, 0.9f, 0.55f, 1.0f};
    b.colorEnd = Color{1.0f, 0.4f, 0.1f, 0.0f};
    b.gravity = 9.8f;
    b.additive = true;
    return b;
}

} // namespace frontend
