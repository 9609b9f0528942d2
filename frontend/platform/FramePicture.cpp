/*
 * Draws a frame and reads it back straight away, before anything else can cover it.
 */
#include "frontend/platform/FramePicture.h"

#include "frontend/platform/Screenshot.h"

namespace frontend {

bool FramePicture::save(const std::string& path) {
    Window::Size size = window_.drawableSize();
    draw_();
    return Screenshot::save(size.width, size.height, path);
}

} // namespace frontend
