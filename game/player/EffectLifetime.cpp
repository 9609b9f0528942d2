/*
 * Scales an effect over its life and then destroys its object, with a separate helper that
 * enlarges effects seen from afar. Start records the scale that the growth multiplies, so
 * fitToDistance() has to run before Start or its enlargement is overwritten by the next Update.
 */
#include "game/player/EffectLifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace {
constexpr float kTrueSizeWithin = 12; // metres: nearer than this an effect is its own size
constexpr float kLargestScale = 4;    // past 48 m it stops growing
} // namespace

float EffectLifetime::readableScale(float distance) {
    // 6 m gives 1, 24 m gives 2, and 60 m is held at 4.
    return std::clamp(distance / kTrueSizeWithin, 1.0f, kLargestScale);
}

void EffectLifetime::fitToDistance(engine::GameObject& effect, float distance) {
    effect.transform().setLocalScale(effect.transform().localScale() * readableScale(distance));
}

void EffectLifetime::reflect(engine::TypeBuilder<EffectLifetime>& t) {
    t.extends<engine::Component>()
        .field("lifetime", &EffectLifetime::lifetime)
        .field("endScale", &EffectLifetime::endScale)
        .field("age", &EffectLifetime::age);
}

void EffectLifetime::Start() {
    startScale_ = transform().localScale();
}

void EffectLifetime::Update() {
    age += engine::Time::deltaTime();
    // A lifetime of zero or less counts as finished, which avoids the division; the object goes in
    // the first Update.
    float k = lifetime > 0 ? std::min(1.0f, age / lifetime) : 1.0f;
    transform().setLocalScale(startScale_ * (1 + (endScale - 1) * k));
    if (age >= lifetime)
        gameObject().world().Destroy(gameObject());
}
