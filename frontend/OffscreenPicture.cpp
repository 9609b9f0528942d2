/*
 * Builds a window, a renderer and a picture over them on the first save and reuses them for later
 * ones; a failed build is tried again on the next call.
 */
#include "frontend/OffscreenPicture.h"

#include "engine/log/Log.h"

namespace frontend {

bool OffscreenPicture::open() {
    if (frame_)
        return true;
    std::string error;
    window_ = Window::create(WindowOptions::offscreenOf(kWidth, kHeight), error);
    if (window_)
        renderer_ = FrameRenderer::create(uiOptionsFromEnvironment(), error);
    // Also reached when the window failed, since the renderer then stays null.
    if (!renderer_) {
        engine::Log::error("The screen's picture cannot be drawn: ", error);
        window_.reset();
        return false;
    }
    frame_ = std::make_unique<FramePicture>(
        *window_, [this] { renderer_->draw(engine_, *window_, nullptr); });
    return true;
}

bool OffscreenPicture::save(const std::string& path) {
    return open() && frame_->save(path);
}

} // namespace frontend
