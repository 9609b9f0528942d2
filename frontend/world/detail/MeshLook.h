#pragma once

#include "frontend/world/detail/FogUniforms.h"

#include <cstddef>
#include <string>

namespace frontend {

/// The 3D pass's mesh shaders. A look is a set of flags: the ground pattern or not, lamps and
/// flashes or not, merged in world space or instanced; each builds its own programs, so no pixel
/// pays for what its mesh does not have.
struct MeshLook {
    static constexpr size_t kGround = 1, kLamps = 2, kWorldSpace = 4, kCount = 8;
    /// Where the vertex shader reads each input.
    enum Input : GLuint {
        kPosition = 0,
        kNormal = 1,
        kColor = 2,
        kModel = 3,
        kTint = 7,
        kEmissive = 8,
        kNormalMatrix = 9,
        kWorldEmissive = 3 // of merged geometry, which has no instance inputs
    };

    /// The look's programs, one per fog formula; empty with the reason in `error` on failure.
    static FogUniforms::Programs build(size_t look, std::string& error);
};

} // namespace frontend
