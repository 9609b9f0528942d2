/*
 * Turns the object a little each frame, scaled by the frame time so the rate does not depend on
 * frame rate.
 */
#include "game/props/WeaponRotation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void WeaponRotation::reflect(engine::TypeBuilder<WeaponRotation>& t) {
    t.extends<engine::Component>().field("rotationSpeed", &WeaponRotation::rotationSpeed);
}

void WeaponRotation::Update() {
    transform().Rotate({0, rotationSpeed * engine::Time::deltaTime(), 0});
}
