/*
 * Supplies the fog part of a fragment shader and the uniforms that feed it. build makes one
 * program per formula, variant picks the one for a fog mode, locate finds its uniforms and apply
 * packs the lighting into them. Both formulas read the same uFog vector but give its parts
 * different meanings, so the program in use must match the mode passed to apply.
 */
#include "frontend/world/detail/FogUniforms.h"

#include <algorithm>

namespace frontend {

namespace {

constexpr const char* kLinear = R"(
uniform vec3 uFogColor;
uniform vec3 uFog; // scale and offset of the depth
float fogAmount() { return clamp(uFog.x / gl_FragCoord.w + uFog.y, 0.0, 1.0); }
)";

// The factor turns exp2 into e to the minus k. Density 0.05 at depth 10 gives k = 0.5 and fog of
// about 0.39, or 0.22 when squared.
constexpr const char* kExponential = R"(
uniform vec3 uFogColor;
uniform vec3 uFog; // density, 1 when squared
float fogAmount() {
    float k = uFog.x / gl_FragCoord.w;
    return 1.0 - exp2(-1.442695 * mix(k, k * k, uFog.y));
}
)";

} // namespace

FogUniforms::Programs FogUniforms::build(std::string_view name, std::string_view vertexSource,
                                         std::string_view fragmentHead,
                                         std::string_view fragmentMain, std::string& error) {
    Programs programs;
    for (Variant v : {Variant::Linear, Variant::Exponential}) {
        std::string fragment = std::string(fragmentHead) +
                               (v == Variant::Linear ? kLinear : kExponential) +
                               std::string(fragmentMain);
        auto& slot = programs[size_t(v)];
        slot = GlProgram::create(name, vertexSource, fragment, error);
        // One failure drops the programs already built, so callers get all variants or none.
        if (!slot)
            return {};
    }
    return programs;
}

FogUniforms::Variant FogUniforms::variant(FogMode mode) {
    return mode == FogMode::Exponential || mode == FogMode::ExponentialSquared
               ? Variant::Exponential
               : Variant::Linear;
}

void FogUniforms::locate(const GlProgram& program) {
    color_ = program.uniform("uFogColor");
    params_ = program.uniform("uFog");
}

void FogUniforms::apply(const SceneLighting& lighting) const {
    GlProgram::set(color_, lighting.fogColor);
    engine::Vec3 params;
    switch (lighting.fogMode) {
    case FogMode::Off:
        break;
    case FogMode::Linear: {
        // Start 10 and end 50 give scale 0.025 and offset -0.25, so depth 30 is half fogged. The
        // floor on the span avoids dividing by zero when the end is not beyond the start.
        float span = std::max(lighting.fogEnd - lighting.fogStart, 1e-4f);
        params = {1 / span, -lighting.fogStart / span, 0};
        break;
    }
    case FogMode::Exponential:
    case FogMode::ExponentialSquared:
        params = {lighting.fogDensity,
                  lighting.fogMode == FogMode::ExponentialSquared ? 1.0f : 0.0f, 0};
        break;
    }
    GlProgram::set(params_, params);
}

} // namespace frontend
