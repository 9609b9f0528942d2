#pragma once

#include "frontend/gl/detail/GlProgram.h"
#include "frontend/world/Camera3D.h"
#include "frontend/world/SceneLighting.h"

#include <memory>
#include <optional>
#include <string>

namespace frontend {

/// A sky on the far plane coloured from the horizon up to the zenith, with a glow and a disc
/// for the sun or moon and a few clouds; below the horizon it stays at the horizon colour,
/// where fogged ground ends. The sky is worked out once onto the six faces of a cube whenever
/// its look changes; the faces lie in one flat texture, which the software rasteriser reads far
/// more cheaply than a cube map, so a frame pays one plain texture read for each pixel of open
/// sky. The cube is drawn after the opaque scene, so only those pixels are shaded; yet the
/// software rasteriser still tests the depth of every block the cube covers, and the ground
/// hides nearly all that lies below the horizon. So the cube ends a little below it, and where
/// nothing is drawn lower down the frame's clear colour, the horizon colour, shows instead.
class SkyRenderer {
public:
    /// Where the side faces end, in their own -1 (top) to 1 (bottom): about 6 degrees below the
    /// horizon, past the edge of any ground that reaches into the fog.
    static constexpr float kBelowHorizon = 0.1f;

    static std::unique_ptr<SkyRenderer> create(std::string& error);
    /// Draws behind what is already in the depth buffer; writes no depth.
    void draw(const Camera3D& camera, const SceneLighting& lighting);

    /// Texels along a side of each face of the baked sky.
    static constexpr int kFaceSize = 256;

private:
    /// What the baked sky is made of.
    struct Look {
        engine::Color zenith, horizon, sunColor;
        engine::Vec3 sunDirection;
        float cloudCover = 0;
        bool operator==(const Look&) const = default;
    };
    static Look lookOf(const SceneLighting& lighting);

    SkyRenderer(std::unique_ptr<GlProgram> program, std::unique_ptr<GlProgram> bake);
    void makeCube();
    void makeFaces();
    void bake(const Look& look);

    std::unique_ptr<GlProgram> program_, bake_;
    GlVertexArray vao_;
    GlBuffer vertices_, indices_;
    GLsizei indexCount_ = 0;
    GLint rotationProjection_;
    GLint face_, zenith_, horizon_, sunDirection_, sunColor_, cloudCover_, reach_;
    GlTexture faces_;
    GlFramebuffer target_;
    std::optional<Look> baked_;
};

} // namespace frontend
