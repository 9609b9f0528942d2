/*
 * Stores the pretended screen from the options and refits the engine's canvases to it on use, on
 * scene load and before each update.
 */
#include "app/ScreenFit.h"

#include "engine/scene/SceneManager.h"
#include "frontend/FrameRenderer.h"

namespace app {

ScreenFit::ScreenFit() : engine_(engine::Engine::current()) {
    engine_.scenes().onSceneLoaded.push_back([this](const std::string&) { fit(); });
}

void ScreenFit::use(const AppOptions& options) {
    size_ = options.size.value_or(AppOptions::Size{});
    safe_ = options.safeArea;
    // Cleared first, so a call without a dpi does not keep an earlier one.
    dpi_.reset();
    if (options.dpi)
        dpi_ = float(*options.dpi);
    fit();
}

void ScreenFit::fit() {
    frontend::Window::Size pixels{size_.width, size_.height};
    // Window and drawable get the same size, so one point is one pixel.
    frontend::FrameRenderer::fitCanvases(
        engine_, frontend::FrameRenderer::pointerSpace(pixels, pixels, dpi_), safe_,
        dpi_.value_or(frontend::Window::kUnknownDpi));
}

} // namespace app
