/*
 * Drives a light's intensity from a curve, restarting the cycle each time the component is enabled
 * or a cycle runs out.
 */
#include "game/unplaced/LightBehaviorAuto.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"

void LightBehaviorAuto::reflect(engine::TypeBuilder<LightBehaviorAuto>& t) {
    t.extends<engine::Component>()
        .field("LightCurve", &LightBehaviorAuto::LightCurve)
        .field("GraphScaleX", &LightBehaviorAuto::GraphScaleX)
        .field("GraphScaleY", &LightBehaviorAuto::GraphScaleY)
        .field("startTime", &LightBehaviorAuto::startTime)
        .field("lightSource", &LightBehaviorAuto::lightSource);
}

void LightBehaviorAuto::OnEnable() {
    startTime = engine::Time::time();
}

void LightBehaviorAuto::Start() {
    lightSource = gameObject().GetComponent<engine::Light>();
}

void LightBehaviorAuto::Update() {
    float now = engine::Time::time();
    float elapsed = now - startTime;
    if (elapsed > GraphScaleX)
        startTime = now; // the next cycle starts next frame; this one still uses `elapsed`
    // Elapsed time is normalised before the lookup, so both scales must be non-zero. With
    // GraphScaleX 2 and GraphScaleY 4, 1 s reads the curve at 0.5, and a value of 2 there gives
    // intensity 0.5.
    lightSource->intensity = CurveKey::evaluate(LightCurve, elapsed / GraphScaleX) / GraphScaleY;
}
