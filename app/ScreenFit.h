#pragma once

#include "app/AppOptions.h"
#include "engine/core/EngineSystem.h"
#include "frontend/platform/Window.h"

namespace engine {
class Engine;
}

namespace app {

/// Lays the canvases out for the screen a run without a window pretends to have (its
/// `--size` and `--safe-area`), as the window does for its own: before every frame and as soon
/// as a scene is loaded, so presses and layout checks see what a phone of that shape would show.
class ScreenFit : public engine::EngineSystem {
public:
    ScreenFit();
    void use(const AppOptions& options);
    void preUpdate(float) override { fit(); }

private:
    void fit();

    engine::Engine& engine_;
    AppOptions::Size size_;
    frontend::SafeArea safe_;
    std::optional<float> dpi_; // as given; nothing when assumed
};

} // namespace app
