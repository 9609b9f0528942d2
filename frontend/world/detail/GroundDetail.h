#pragma once

#include "engine/math/Vec.h"
#include "frontend/gl/detail/GlHandle.h"

#include <cstdint>
#include <vector>

namespace frontend {

struct SceneLighting;

/// The ground's pattern for one look baked into a tiling texture of colour multipliers: fine
/// grain, broad patches drifting to an accent colour, the odd stone. The ground then costs the
/// software rasteriser one texture read a pixel; the look is baked again when it changes.
class GroundDetail {
public:
    /// Multipliers are stored divided by this, so the texture's bytes reach past 1.
    static constexpr float kRange = 3;

    struct Bake {
        int size = 0;                // texels across the square tile; 0 for plain ground
        float tileMetres = 0;        // the tile's width on the ground
        std::vector<uint8_t> texels; // RGBA by rows
    };
    /// The tile for a look (see SceneLighting's ground fields). The fine grain repeats a whole
    /// number of times across one period of the broad patches, so the tile wraps seamlessly.
    static Bake bake(engine::Vec3 scale, engine::Vec3 contrast, engine::Vec3 accent);

    /// Bakes the lighting's look unless it is the one baked last.
    void prepare(const SceneLighting& lighting);
    GLuint texture() const { return texture_.get(); }
    /// 0 for plain ground.
    float tileMetres() const { return tileMetres_; }

private:
    GlTexture texture_{gl::genTexture()};
    bool baked_ = false;
    engine::Vec3 scale_, contrast_, accent_;
    float tileMetres_ = 0;
};

} // namespace frontend
