/*
 * Moves a spent casing by simple integration against a flat ground height, with no physics body,
 * and destroys its object once its age reaches the lifetime.
 */
#include "game/player/CasingFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

void CasingFlight::reflect(engine::TypeBuilder<CasingFlight>& t) {
    t.extends<engine::Component>()
        .field("lifetime", &CasingFlight::lifetime)
        .field("age", &CasingFlight::age);
}

void CasingFlight::Update() {
    float dt = engine::Time::deltaTime();
    age += dt;
    if (age >= lifetime) {
        gameObject().world().Destroy(gameObject());
        return;
    }
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    if (p.y <= kGround)
        return; // landed
    velocity.y -= kGravity * dt;
    p = p + velocity * dt;
    // Resting exactly at kGround is what makes the next Update return early, so the casing lies
    // still while its age runs on.
    if (p.y < kGround)
        p.y = kGround;
    t.setPosition(p);
    t.setRotation(t.rotation() * engine::Quat::euler(spin * dt, 0, spin * 0.3f * dt));
}
