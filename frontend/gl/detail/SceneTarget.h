#pragma once

#include "engine/math/Vec.h"
#include "frontend/gl/detail/GlHandle.h"

namespace frontend {

/// An offscreen colour and depth buffer the 3D view is drawn into at a reduced resolution, then
/// stretched over the screen; the UI is drawn on top at the screen's own resolution. Its buffers
/// are made on first use and whenever the size or the GL context changes.
class SceneTarget {
public:
    /// Binds the buffer for drawing `width` x `height` pixels and clears it; false (the screen
    /// stays bound) when the driver cannot make it.
    bool begin(int width, int height, engine::Color clear);
    /// Stretches what was drawn over the screen's framebuffer and binds the screen again.
    void present(int screenWidth, int screenHeight) const;
    /// The driver could not make it once: it is not tried again.
    bool failed() const { return failed_; }

private:
    bool make(int width, int height);

    GlFramebuffer framebuffer_;
    GlRenderbuffer colour_, depth_;
    int width_ = 0, height_ = 0;
    unsigned generation_ = 0;
    bool failed_ = false;
};

} // namespace frontend
