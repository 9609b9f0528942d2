/*
 * Lowers the object under gravity once it is broken, until it rests at groundHeight.
 */
#include "game/props/AppleFall.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

void AppleFall::reflect(engine::TypeBuilder<AppleFall>& t) {
    t.extends<DamageableObject>();
}

void AppleFall::Update() {
    if (!broken)
        return;
    constexpr float kGravity = 9.8f;
    engine::Vec3 p = transform().position();
    if (p.y <= groundHeight)
        return;
    fallSpeed += kGravity * engine::Time::deltaTime();
    // The clamp keeps a long frame from carrying it below the ground.
    p.y = std::max(groundHeight, p.y - fallSpeed * engine::Time::deltaTime());
    transform().setPosition(p);
}
