#pragma once

#include "frontend/gfx/Camera3D.h"
#include "frontend/gfx/GlProgram.h"
#include "frontend/gfx/SceneLighting.h"

namespace frontend {

/// Distance fog shared by every 3D shader: the GLSL function and the uniforms that feed it.
class FogUniforms {
public:
    /// Declares the fog uniforms and `float fogAmount(vec3 worldPosition)`.
    static constexpr const char* kGlsl = R"(
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec4 uFog; // mode, start, end, density
float fogAmount(vec3 worldPosition) {
    float d = distance(worldPosition, uCameraPosition);
    if (uFog.x < 0.5) return 0.0;
    if (uFog.x < 1.5) return clamp((d - uFog.y) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
    float k = uFog.w * d;
    return uFog.x < 2.5 ? 1.0 - exp(-k) : 1.0 - exp(-k * k);
}
)";

    void locate(const GlProgram& program);
    void apply(const Camera3D& camera, const SceneLighting& lighting) const;

private:
    GLint camera_ = -1, color_ = -1, params_ = -1;
};

} // namespace frontend
