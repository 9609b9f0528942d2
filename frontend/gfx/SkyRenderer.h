#pragma once

#include "frontend/gfx/Camera3D.h"
#include "frontend/gfx/GlProgram.h"
#include "frontend/gfx/SceneLighting.h"

#include <memory>
#include <string>

namespace frontend {

/// A full-screen gradient from the horizon colour up to the zenith, with a warm glow around the
/// sun. Below the horizon it stays at the horizon colour, which is where fogged ground ends.
class SkyRenderer {
public:
    static std::unique_ptr<SkyRenderer> create(std::string& error);
    /// Draws behind everything; leaves the depth buffer untouched.
    void draw(const Camera3D& camera, const SceneLighting& lighting) const;

private:
    explicit SkyRenderer(std::unique_ptr<GlProgram> program);

    std::unique_ptr<GlProgram> program_;
    GlVertexArray vao_;
    GLint right_, up_, forward_, zenith_, horizon_, sunDirection_, sunColor_;
};

} // namespace frontend
