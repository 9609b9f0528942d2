#pragma once

#include "frontend/gl/GlProgram.h"
#include "frontend/world/Camera3D.h"
#include "frontend/world/SceneLighting.h"

#include <memory>
#include <string>

namespace frontend {

/// A dome on the far plane coloured from the horizon up to the zenith, with a glow and a disc
/// for the sun or moon and a few clouds; below the horizon it stays at the horizon colour,
/// where fogged ground ends. The dome is drawn after the opaque scene, so only the pixels of
/// open sky cost anything.
class SkyRenderer {
public:
    static std::unique_ptr<SkyRenderer> create(std::string& error);
    /// Draws behind what is already in the depth buffer; writes no depth.
    void draw(const Camera3D& camera, const SceneLighting& lighting) const;

private:
    explicit SkyRenderer(std::unique_ptr<GlProgram> program);

    std::unique_ptr<GlProgram> program_;
    GlVertexArray vao_;
    GlBuffer vertices_, indices_;
    GLsizei indexCount_ = 0;
    GLint rotationProjection_, zenith_, horizon_, sunDirection_, sunColor_, cloudCover_;
};

} // namespace frontend
