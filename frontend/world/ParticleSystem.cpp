/*
 * Keeps a flat list of live particles that emit appends to and update ages, moves and thins out.
 * All randomness comes from one generator state, so the effects depend on the seed and on the
 * sequence of emit calls.
 */
#include "frontend/world/ParticleSystem.h"

#include <cmath>

namespace frontend {

using engine::Vec3;

engine::Color ParticleSystem::Particle::color() const {
    float t = progress();
    return {engine::lerp(colorStart.r, colorEnd.r, t), engine::lerp(colorStart.g, colorEnd.g, t),
            engine::lerp(colorStart.b, colorEnd.b, t), engine::lerp(colorStart.a, colorEnd.a, t)};
}

// Xorshift never leaves a state of 0, so a zero seed becomes 1. Reserving up front keeps emit
// within storage that is already allocated.
ParticleSystem::ParticleSystem(size_t capacity, uint32_t seed)
    : capacity_(capacity), state_(seed ? seed : 1) {
    particles_.reserve(capacity);
}

float ParticleSystem::random01() {
    // xorshift32: the same seed gives the same effects on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return float(state_ >> 8) / float(1u << 24);
}

Vec3 ParticleSystem::randomInCone(Vec3 axis, float halfAngleDeg) {
    Vec3 a = axis.normalized();
    if (a.sqrLength() == 0)
        a = Vec3::up();
    // The helper must not be nearly parallel to the axis, or the cross product would shrink to
    // nothing and leave no usable sideways direction.
    Vec3 helper = std::abs(a.y) < 0.9f ? Vec3::up() : Vec3::right();
    Vec3 u = engine::cross(a, helper).normalized();
    Vec3 v = engine::cross(a, u);
    float cosMax = std::cos(std::clamp(halfAngleDeg, 0.0f, 180.0f) * engine::kDeg2Rad);
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them at the axis. 180 degrees gives -1 to 1, the whole sphere.
    float cosT = random(cosMax, 1.0f);
    float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    float phi = random(0, 2 * engine::kPi);
    return a * cosT + u * (sinT * std::cos(phi)) + v * (sinT * std::sin(phi));
}

Vec3 ParticleSystem::randomInSphere(float radius) {
    if (radius <= 0)
        return {};
    // The cube root makes points even by volume: half the radius holds an eighth of them, as
    // cbrt(0.125) = 0.5.
    return randomInCone(Vec3::up(), 180) * (radius * std::cbrt(random01()));
}

void ParticleSystem::emit(const ParticleBurst& b) {
    for (int i = 0; i < b.count && particles_.size() < capacity_; ++i) {
        Particle p;
        p.position = b.position + randomInSphere(b.positionJitter);
        p.velocity = randomInCone(b.direction, b.spreadDeg) * random(b.speedMin, b.speedMax);
        // The floor keeps progress() from dividing by zero.
        p.life = std::max(random(b.lifeMin, b.lifeMax), 1e-3f);
        p.sizeStart = b.sizeStart;
        p.sizeEnd = b.sizeEnd;
        p.colorStart = b.colorStart;
        p.colorEnd = b.colorEnd;
        p.gravity = b.gravity;
        p.drag = b.drag;
        p.additive = b.additive;
        particles_.push_back(p);
    }
}

void ParticleSystem::update(float dt) {
    if (dt <= 0)
        return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= p.gravity * dt;
        // Without the clamp a long step would reverse the motion: drag 1.8 over 1 s gives a factor
        // of -0.8.
        p.velocity *= std::max(0.0f, 1 - p.drag * dt);
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

} // namespace frontend
