/*
 * Copies one level's look into the current render settings, the sun and the camera whenever the
 * component is enabled. Those settings are shared and nothing is restored on disable, so the level
 * enabled last decides the look. A field changed while the component is enabled shows only after
 * the next enable.
 */
#include "game/level/LevelAtmosphere.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

void LevelAtmosphere::reflect(engine::TypeBuilder<LevelAtmosphere>& t) {
    t.extends<engine::Component>()
        .field("ambientSky", &LevelAtmosphere::ambientSky)
        .field("ambientGround", &LevelAtmosphere::ambientGround)
        .field("fogColor", &LevelAtmosphere::fogColor)
        .field("fogStart", &LevelAtmosphere::fogStart)
        .field("fogEnd", &LevelAtmosphere::fogEnd)
        .field("sunColor", &LevelAtmosphere::sunColor)
        .field("sunIntensity", &LevelAtmosphere::sunIntensity)
        .field("sunElevation", &LevelAtmosphere::sunElevation)
        .field("sunAzimuth", &LevelAtmosphere::sunAzimuth)
        .field("skyColor", &LevelAtmosphere::skyColor)
        .field("groundPattern", &LevelAtmosphere::groundPattern)
        .field("cloudCover", &LevelAtmosphere::cloudCover)
        .field("night", &LevelAtmosphere::night);
}

void LevelAtmosphere::OnEnable() {
    engine::RenderSettings& rs = engine::currentRenderSettings();
    rs.ambientSky = ambientSky;
    rs.ambientGround = ambientGround;
    rs.fog = true;
    rs.fogColor = fogColor;
    rs.fogStart = fogStart;
    rs.fogEnd = fogEnd;
    // The cast checks no range, so the number has to be a valid GroundPattern value.
    rs.groundPattern = static_cast<engine::GroundPattern>(groundPattern);
    rs.cloudCover = cloudCover;
    rs.night = night;
    // Sun and camera are each optional; the render settings apply without them. An azimuth of 30
    // becomes a yaw of 210, turning the light away from the side it comes from.
    if (sun) {
        sun->color = sunColor;
        sun->intensity = sunIntensity;
        // The light shines along its forward axis: from the sun's side, downward.
        sun->transform().setRotation(engine::Quat::euler(sunElevation, sunAzimuth + 180, 0));
    }
    if (view)
        view->background = skyColor;
}
