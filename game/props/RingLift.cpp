/*
 * Sets the height from the running time instead of adding up steps, so uneven frames cause no
 * drift.
 */
#include "game/props/RingLift.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace {
/// Goes from 0 up to `length` and back down again as `t` grows.
float pingPong(float t, float length) {
    if (length <= 0)
        return 0;
    // With length 9.5, t = 4 gives 9.5 - 5.5 = 4 on the way up, and t = 12 gives 9.5 - 2.5 = 7 on
    // the way down.
    return length - std::fabs(std::fmod(t, 2 * length) - length);
}
} // namespace

void RingLift::reflect(engine::TypeBuilder<RingLift>& t) {
    t.extends<engine::Component>().field("min", &RingLift::min).field("max", &RingLift::max);
}

void RingLift::Start() {
    min = transform().position().y;
    max = min + kTravel;
}

void RingLift::Update() {
    engine::Vec3 p = transform().position();
    p.y = min + pingPong(kSpeed * engine::Time::time(), max - min);
    transform().setPosition(p);
}
