#pragma once

#include "frontend/gl/detail/GlProgram.h"
#include "frontend/world/SceneLighting.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace frontend {

/// Distance fog shared by the 3D shaders. Fog grows with depth along the view direction, which
/// for a perspective projection is the clip w the rasteriser has at hand (1 / gl_FragCoord.w),
/// so fog costs no varying. Each shader is built once per fog formula rather than branching on
/// the mode, since the software rasteriser would pay for every branch.
class FogUniforms {
public:
    enum class Variant { Linear, Exponential }; // no fog runs as linear fog of zero

    static constexpr size_t kVariants = 2;
    using Programs = std::array<std::unique_ptr<GlProgram>, kVariants>;

    /// Builds one program per variant; the fragment source is `fragmentHead`, the variant's
    /// `uFogColor` and `float fogAmount()`, then `fragmentMain`. Empty on failure.
    static Programs build(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentHead, std::string_view fragmentMain,
                          std::string& error);
    static Variant variant(FogMode mode);

    void locate(const GlProgram& program);
    void apply(const SceneLighting& lighting) const;

private:
    GLint color_ = -1, params_ = -1;
};

} // namespace frontend
