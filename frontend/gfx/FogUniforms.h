#pragma once

#include "frontend/gfx/Camera3D.h"
#include "frontend/gfx/GlProgram.h"
#include "frontend/gfx/SceneLighting.h"

namespace frontend {

/// Distance fog shared by the 3D shaders. Fog grows with depth along the view direction: one
/// float interpolated per fragment, which the software rasteriser handles far faster than a
/// per-pixel distance.
class FogUniforms {
public:
    /// Vertex stage: `float fogDepth(vec3 worldPosition)`.
    static constexpr const char* kVertexGlsl = R"(
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
float fogDepth(vec3 worldPosition) {
    return dot(worldPosition - uCameraPosition, uCameraForward);
}
)";
    /// Fragment stage: `uFogColor` and `float fogAmount(float depth)`.
    static constexpr const char* kFragmentGlsl = R"(
uniform vec3 uFogColor;
uniform vec4 uFog; // mode, start, end, density
float fogAmount(float d) {
    if (uFog.x < 0.5) return 0.0;
    if (uFog.x < 1.5) return clamp((d - uFog.y) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
    float k = uFog.w * max(d, 0.0);
    return uFog.x < 2.5 ? 1.0 - exp(-k) : 1.0 - exp(-k * k);
}
)";

    void locate(const GlProgram& program);
    void apply(const Camera3D& camera, const SceneLighting& lighting) const;

private:
    GLint camera_ = -1, forward_ = -1, color_ = -1, params_ = -1;
};

} // namespace frontend
