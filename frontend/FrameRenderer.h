#pragma once

#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "frontend/input/PointerSpace.h"
#include "frontend/input/TouchControls.h"
#include "frontend/platform/SafeArea.h"
#include "frontend/platform/Window.h"
#include "frontend/ui/CanvasPainter.h"
#include "frontend/ui/UiRenderer.h"
#include "frontend/world/DynamicResolution.h"
#include "frontend/world/MeshRenderer3D.h"
#include "frontend/world/SceneView.h"

#include <memory>
#include <string>

namespace frontend {

class SceneTarget;

/// Where the UI's fonts come from: ZEDFALL_FONT_DIR names a directory holding DejaVuSans.ttf
/// and DejaVuSans-Bold.ttf; without it, the system's DejaVu fonts.
UiOptions uiOptionsFromEnvironment();

/// A whole frame of the game: the world, the canvases, the on-screen controls and the ad
/// overlays, in that order, at the drawable's size; the world at the display settings' share of
/// it. Everything it holds on the GPU is made from what it keeps (shader sources, the engine's
/// meshes, the font files), so after a lost context it builds it all again on the next frame.
class FrameRenderer {
public:
    static constexpr const char* kFontDirVariable = "ZEDFALL_FONT_DIR";

    /// Needs the GL context current; null with the reason when a shader fails.
    static std::unique_ptr<FrameRenderer> create(const UiOptions& options, std::string& error);
    ~FrameRenderer();

    /// How pointer events map onto the canvas for a window of these sizes; the canvas keeps at
    /// least the 1280x720 reference in view and grows along the longer side.
    static PointerSpace pointerSpace(Window::Size windowSize, Window::Size drawableSize);
    /// Lays the canvases out over the screen, controls inside its safe area; call before the
    /// frame steps, so the UI system hit-tests what will be drawn.
    static void fitCanvases(engine::Engine& engine, const PointerSpace& space,
                            const SafeArea& safe = {});

    /// The last presented frame's time (its work and swap, before any wait for the display)
    /// against its budget: the automatic render scale follows it.
    void frameWork(double seconds, double budgetSeconds, engine::Engine& engine);
    /// Frames a second the automatic render scale holds the rate to at its floor; 0: none.
    int floorFrameCap(engine::Engine& engine) const;
    /// The share of the screen's resolution the 3D view is drawn at, in percent.
    int renderScale(engine::Engine& engine) const;

    /// Clears and draws the frame into the bound framebuffer.
    void draw(engine::Engine& engine, const Window& window, const TouchControls* touch);
    /// A line of figures drawn over everything (the debug view's frame rate).
    void setStatusLine(std::string line) { status_ = std::move(line); }
    /// Where that line goes: the bottom middle of the safe area, between the move stick and the
    /// buttons and clear of the pause button, the timer and the readings at the top.
    static UiRect statusRect(const engine::Rect& safeArea);

    SceneView& scene() { return scene_; }
    const UiRenderer& ui() const { return *ui_; }
    /// The last frame's draw calls, the 3D passes' and the UI's together.
    int drawCalls() const;

private:
    FrameRenderer(const UiOptions& options, std::unique_ptr<MeshRenderer3D> meshes,
                  std::unique_ptr<UiRenderer> ui);
    void rebuildIfLost();
    void begin(engine::Engine& engine, Window::Size size);
    /// The world, and when it is drawn below the screen's resolution the canvas elements up to
    /// `shaded` with it; how many of those it drew.
    std::size_t drawWorld(engine::Engine& engine, Window::Size size, std::size_t shaded,
                          const TouchControls* touch);
    void drawStatus(engine::Engine& engine);

    UiOptions options_;
    unsigned generation_;
    std::unique_ptr<MeshRenderer3D> meshes_;
    std::unique_ptr<UiRenderer> ui_;
    SceneView scene_;
    CanvasPainter canvas_;
    std::unique_ptr<SceneTarget> target_; // GL objects: kept out of this header
    DynamicResolution dynamic_;
    std::string status_;
    int worldUiCalls_ = 0; // the last frame's, of the canvas drawn with the world
};

} // namespace frontend
