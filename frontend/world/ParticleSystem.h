#pragma once

#include "frontend/world/ParticleBurst.h"

#include <cstdint>
#include <vector>

namespace frontend {

/// Simulated particles on the CPU: they move, fall, slow down, and change size and colour over
/// their life. The renderer draws them as camera-facing quads.
class ParticleSystem {
public:
    struct Particle {
        engine::Vec3 position, velocity;
        float age = 0, life = 1;
        float sizeStart = 0, sizeEnd = 0;
        engine::Color colorStart, colorEnd;
        float gravity = 0, drag = 0;
        bool additive = false;

        float progress() const { return engine::clamp01(age / life); }
        float size() const { return engine::lerp(sizeStart, sizeEnd, progress()); }
        engine::Color color() const;
    };

    /// At most `capacity` particles live at once; a burst beyond that is cut short.
    explicit ParticleSystem(size_t capacity = 4096, uint32_t seed = 1);

    void emit(const ParticleBurst& burst);
    /// Advances by `dt` seconds of game time and drops the particles whose life is over.
    void update(float dt);
    void clear() { particles_.clear(); }

    const std::vector<Particle>& particles() const { return particles_; }
    size_t size() const { return particles_.size(); }

private:
    float random01();
    float random(float lo, float hi) { return lo + (hi - lo) * random01(); }
    engine::Vec3 randomInCone(engine::Vec3 axis, float halfAngleDeg);
    engine::Vec3 randomInSphere(float radius);

    std::vector<Particle> particles_;
    size_t capacity_;
    uint32_t state_;
};

} // namespace frontend
