/*
 * Checks how ParticleSystem turns a ParticleBurst into particles, ages and moves them in update(),
 * and drops them once their life is over. Tests set a burst's minimum and maximum equal where they
 * need exact numbers, and otherwise check limits that the varied values must keep to. Capacity and
 * seed are given to the constructor.
 */
#include "frontend/world/ParticleSystem.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

using engine::Vec3;

TEST(ParticleSystem, BurstsLiveTheirLifeAndThenGo) {
    ParticleSystem system;
    ParticleBurst burst = ParticleBurst::sparks({0, 1, 0}, Vec3::up());
    system.emit(burst);
    ASSERT_EQ(system.size(), size_t(burst.count));
    for (const auto& p : system.particles()) {
        EXPECT_GE(p.life, burst.lifeMin);
        EXPECT_LE(p.life, burst.lifeMax);
        EXPECT_GT(engine::dot(p.velocity, Vec3::up()), 0) << "sparks leave the surface";
    }
    system.update(0); // a stopped clock changes nothing
    EXPECT_EQ(system.size(), size_t(burst.count));
    // No life may be longer than lifeMax, so one step just past it must empty the system.
    system.update(burst.lifeMax + 0.01f);
    EXPECT_EQ(system.size(), 0u);
}

TEST(ParticleSystem, SizeAndColourFollowTheLife) {
    ParticleSystem system;
    ParticleBurst b;
    b.count = 1;
    b.lifeMin = b.lifeMax = 1;
    b.speedMin = b.speedMax = 0;
    b.sizeStart = 1, b.sizeEnd = 3;
    b.colorStart = {1, 0, 0, 1};
    b.colorEnd = {0, 0, 1, 0};
    system.emit(b);
    // Half of the 1 s life has passed: size is 1 + (3 - 1) * 0.5 = 2, and red, blue and alpha each
    // stand at 0.5.
    system.update(0.5f);
    const auto& p = system.particles().front();
    EXPECT_NEAR(p.size(), 2, 1e-5f);
    EXPECT_NEAR(p.color().r, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color().b, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color().a, 0.5f, 1e-5f);
}

TEST(ParticleSystem, GravityPullsDownAndNegativeGravityLifts) {
    for (float gravity : {9.8f, -0.4f}) {
        ParticleSystem system;
        ParticleBurst b;
        b.count = 1;
        b.speedMin = b.speedMax = 0;
        b.lifeMin = b.lifeMax = 10;
        b.gravity = gravity;
        system.emit(b);
        // Ten steps make 0.5 s, well inside the 10 s life, so front() still has a particle.
        for (int i = 0; i < 10; ++i)
            system.update(0.05f);
        float y = system.particles().front().position.y;
        EXPECT_EQ(y<0, gravity> 0) << gravity;
    }
}

TEST(ParticleSystem, CapacityCutsBurstsShortAndSeedsRepeat) {
    ParticleSystem small(10);
    small.emit(ParticleBurst::blood({}, Vec3::up()));
    EXPECT_EQ(small.size(), 10u);

    // Equal capacity, seed and burst must give equal velocities in equal order.
    ParticleSystem a(100, 7), b(100, 7);
    a.emit(ParticleBurst::deathPuff({1, 2, 3}));
    b.emit(ParticleBurst::deathPuff({1, 2, 3}));
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
}

TEST(ParticleSystem, PresetsPointWhereTheyAreAimed) {
    Vec3 forward = Vec3{1, 0, 1}.normalized();
    ParticleSystem system;
    system.emit(ParticleBurst::muzzleFlash({}, forward));
    for (const auto& p : system.particles()) {
        // Both vectors have unit length, so the dot product is a cosine: above 0.9 means within
        // about 26 degrees.
        EXPECT_GT(engine::dot(p.velocity.normalized(), forward), 0.9f);
        EXPECT_TRUE(p.additive);
    }
}

} // namespace
} // namespace frontend
