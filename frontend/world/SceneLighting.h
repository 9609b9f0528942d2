#pragma once

#include "engine/math/Vec.h"

#include <array>

namespace frontend {

enum class FogMode { Off, Linear, Exponential, ExponentialSquared };

struct PointLightSource {
    engine::Vec3 position;
    float range = 0;
    engine::Vec3 color; // times its intensity
};

/// Light, ambient, fog and sky of the 3D pass. The defaults are a neutral late afternoon; scenes
/// bring their own palette.
struct SceneLighting {
    engine::Vec3 sunDirection{0.45f, -0.55f, 0.7f}; // the way the light travels
    engine::Color sunColor{1.0f, 0.86f, 0.7f};
    float sunIntensity = 1.0f;
    /// Hemisphere ambient: faces pointing up get the sky's colour, faces pointing down the
    /// ground's, the rest a blend.
    engine::Color skyAmbient{0.42f, 0.42f, 0.52f};
    engine::Color groundAmbient{0.24f, 0.21f, 0.2f};

    FogMode fogMode = FogMode::Linear;
    engine::Color fogColor{0.55f, 0.5f, 0.55f};
    float fogStart = 25.0f; // linear fog: depth where it begins and where it is complete
    float fogEnd = 140.0f;
    float fogDensity = 0.015f; // exponential fog, per metre

    /// A gradient sky behind everything, with a glow around the sun; off leaves the clear colour.
    bool drawSky = true;
    engine::Color skyZenith{0.3f, 0.32f, 0.45f};
    engine::Color skyHorizon{0.55f, 0.5f, 0.55f};
    float cloudCover = 0;

    /// Lamps and flashes near the camera, nearest first.
    static constexpr int kMaxPointLights = 6;
    std::array<PointLightSource, kMaxPointLights> pointLights{};
    int pointLightCount = 0;

    /// A cone of light from the camera along its view; range 0 is off.
    engine::Vec3 spotPosition, spotDirection;
    float spotRange = 0;
    float spotCosine = 0.85f; // of the cone's half angle
    engine::Vec3 spotColor{1.0f, 0.95f, 0.82f};

    /// Fine and coarse scale (cycles per metre) and contrast of the ground's pattern; a fine
    /// scale of 0 leaves the ground plain. Accent: the colour the coarse patches drift to;
    /// speckle: how much small stones show.
    engine::Vec3 groundScale;    // fine, coarse, unused
    engine::Vec3 groundContrast; // fine, coarse, speckle
    engine::Vec3 groundAccent{1, 1, 1};
};

} // namespace frontend
