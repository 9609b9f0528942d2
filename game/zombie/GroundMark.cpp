/*
 * Ages a mark by game time, leaves it untouched for stayTime, then lowers its opacity to zero and
 * destroys it.
 */
#include "game/zombie/GroundMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

#include <algorithm>

void GroundMark::reflect(engine::TypeBuilder<GroundMark>& t) {
    t.extends<engine::Component>()
        .field("stayTime", &GroundMark::stayTime)
        .field("fadeTime", &GroundMark::fadeTime)
        .field("age", &GroundMark::age);
}

void GroundMark::Update() {
    age += engine::Time::deltaTime();
    if (age < stayTime)
        return;
    // With the defaults, age 9.5 leaves 0.5 opacity; a fadeTime of zero skips the fade.
    float left = fadeTime > 0 ? 1 - (age - stayTime) / fadeTime : 0;
    if (left <= 0) {
        gameObject().world().Destroy(gameObject());
        return;
    }
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
        renderer->tint.a = left;
}
