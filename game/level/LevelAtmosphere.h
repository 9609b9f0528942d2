#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace engine {
class Camera;
class Light;
} // namespace engine

/// The mood of one level's content: sky and ground ambient, fog, the sun's colour, strength and
/// direction, and the sky colour behind everything. Applied whenever the content is shown.
class LevelAtmosphere : public engine::Component {
public:
    static constexpr const char* kTypeName = "LevelAtmosphere";
    static void reflect(engine::TypeBuilder<LevelAtmosphere>& t);

    engine::Color ambientSky = engine::Color::rgb(0x6b5a8e);
    engine::Color ambientGround = engine::Color::rgb(0x3a3026);
    engine::Color fogColor = engine::Color::rgb(0x5b4a6e);
    float fogStart = 20;
    float fogEnd = 90;
    engine::Color sunColor = engine::Color::rgb(0xffd2a1);
    float sunIntensity = 1;
    /// Degrees above the horizon, and compass direction (0 = toward +z) the light comes from.
    float sunElevation = 20;
    float sunAzimuth = 30;
    engine::Color skyColor = engine::Color::rgb(0x2a1f3d);
    int groundPattern = 0; // an engine::GroundPattern
    float cloudCover = 0;
    bool night = false; // lamps light their pools, the player carries a headlamp
    engine::Ref<engine::Light> sun;
    engine::Ref<engine::Camera> view;

    void OnEnable() override;
};
