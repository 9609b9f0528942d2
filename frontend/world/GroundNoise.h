#pragma once

#include "frontend/gl/GlHandle.h"

#include <cstdint>
#include <vector>

namespace frontend {

/// The ground's pattern as a small tiling texture made once at start-up: red holds fine grain,
/// green broad patches, blue the odd stone. Sampling it costs the software rasteriser far less
/// than working noise out for every pixel.
class GroundNoise {
public:
    static constexpr int kSize = 128;
    /// Noise cells across the texture: fine grain (red) and broad patches (green).
    static constexpr int kFineCells = 16, kCoarseCells = 4;

    GroundNoise();
    GLuint texture() const { return texture_.get(); }

    /// The texels, RGBA by rows; the pattern wraps seamlessly at every edge.
    static std::vector<uint8_t> texels();

private:
    GlTexture texture_;
};

} // namespace frontend
