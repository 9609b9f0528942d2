#pragma once

#include "engine/runtime/Engine.h"
#include "frontend/input/PointerSpace.h"
#include "frontend/platform/Window.h"
#include "frontend/ui/CanvasPainter.h"
#include "frontend/ui/TouchControls.h"
#include "frontend/ui/UiRenderer.h"
#include "frontend/world/MeshRenderer3D.h"
#include "frontend/world/SceneView.h"

#include <memory>
#include <string>

namespace frontend {

/// Where the UI's fonts come from: ZEDFALL_FONT_DIR names a directory holding DejaVuSans.ttf
/// and DejaVuSans-Bold.ttf; without it, the system's DejaVu fonts.
UiOptions uiOptionsFromEnvironment();

/// A whole frame of the game: the world, the canvases, the on-screen controls and the ad
/// overlays, in that order, at the drawable's size.
class FrameRenderer {
public:
    static constexpr const char* kFontDirVariable = "ZEDFALL_FONT_DIR";

    /// Needs the GL context current; null with the reason when a shader fails.
    static std::unique_ptr<FrameRenderer> create(const UiOptions& options, std::string& error);

    /// How pointer events map onto the canvas for a window of these sizes; the canvas keeps at
    /// least the 1280x720 reference in view and grows along the longer side.
    static PointerSpace pointerSpace(Window::Size windowSize, Window::Size drawableSize);
    /// Lays the canvases out over the screen; call before the frame steps, so the UI system
    /// hit-tests what will be drawn.
    static void fitCanvases(engine::Engine& engine, const PointerSpace& space);

    /// Clears and draws the frame into the bound framebuffer.
    void draw(engine::Engine& engine, const Window& window, const TouchControls* touch);
    /// A line of figures drawn over everything (the debug view's frame rate).
    void setStatusLine(std::string line) { status_ = std::move(line); }

    SceneView& scene() { return scene_; }
    const UiRenderer& ui() const { return *ui_; }

private:
    FrameRenderer(std::unique_ptr<MeshRenderer3D> meshes, std::unique_ptr<UiRenderer> ui);
    void begin(engine::Engine& engine, Window::Size size);
    void drawStatus();

    std::unique_ptr<MeshRenderer3D> meshes_;
    std::unique_ptr<UiRenderer> ui_;
    SceneView scene_;
    CanvasPainter canvas_;
    std::string status_;
};

} // namespace frontend
