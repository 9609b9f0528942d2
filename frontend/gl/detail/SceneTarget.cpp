/*
 * Draws into an offscreen framebuffer and blits the result over the default one. `begin` calls
 * `make` when the size or the context generation differs from the stored one, then binds and
 * clears the buffers. `present` comes after the drawing, because it copies what is there and
 * leaves the screen bound. A failed build sets `failed_`, and from then on `begin` returns false
 * at once.
 */
#include "frontend/gl/detail/SceneTarget.h"

#include "engine/log/Log.h"

namespace frontend {

bool SceneTarget::make(int width, int height) {
    framebuffer_ = GlFramebuffer(gl::genFramebuffer());
    colour_ = GlRenderbuffer(gl::genRenderbuffer());
    depth_ = GlRenderbuffer(gl::genRenderbuffer());
    glBindRenderbuffer(GL_RENDERBUFFER, colour_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
    width_ = width;
    height_ = height;
    // Object names from an earlier context mean nothing in a new one, so the generation is kept
    // beside the size for `begin` to compare.
    generation_ = gl::contextGeneration();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return true;
    engine::Log::error("The reduced-resolution 3D buffer cannot be made; drawing at full size");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    failed_ = true;
    return false;
}

bool SceneTarget::begin(int width, int height, engine::Color clear) {
    if (failed_)
        return false;
    bool current = framebuffer_.get() && width == width_ && height == height_ &&
                   generation_ == gl::contextGeneration();
    if (!current && !make(width, height))
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask: with writes left off by earlier drawing, the old depth values
    // would stay.
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

void SceneTarget::present(int screenWidth, int screenHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Colour alone is copied, as GL rejects GL_LINEAR for a blit that includes depth.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
}

} // namespace frontend
