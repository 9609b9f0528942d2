/*
 * Takes damage until the hit points are spent, then lets Update pull the object down with growing
 * speed until it reaches groundHeight.
 */
#include "game/kit/AppleFall.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <algorithm>

void AppleFall::reflect(engine::TypeBuilder<AppleFall>& t) {
    t.extends<engine::Component>()
        .field("hitPoints", &AppleFall::hitPoints)
        .field("broken", &AppleFall::broken)
        .op("ApplyDamage", &AppleFall::ApplyDamage);
}

void AppleFall::ApplyDamage(float damage) {
    if (broken)
        return;
    hitPoints -= damage;
    if (hitPoints > 0)
        return;
    broken = true;
}

void AppleFall::Update() {
    if (!broken)
        return;
    constexpr float kGravity = 9.8f;
    engine::Vec3 p = transform().position();
    if (p.y <= groundHeight)
        return;
    fallSpeed += kGravity * engine::Time::deltaTime();
    // The max ends the fall exactly on the ground: from 0.1 above it, a step of 0.3 moves only
    // 0.1.
    p.y = std::max(groundHeight, p.y - fallSpeed * engine::Time::deltaTime());
    transform().setPosition(p);
}
