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

#include <cstdint>
#include <memory>
#include <string>

namespace frontend {

class GpuFrameTimer;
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
    /// On a tablet of known density (see `tabletScaleCap`) the canvas grows further, at about a
    /// phone's physical size.
    static PointerSpace pointerSpace(Window::Size windowSize, Window::Size drawableSize,
                                     std::optional<float> dpi = std::nullopt);
    /// The most pixels a canvas unit spans on a tablet, or 0 on any other screen or one of
    /// unknown density: a tablet's canvas units keep to about a phone's size, so the controls
    /// pinned to its bottom corners stay within a thumb's reach (60 mm) instead of growing with
    /// the screen.
    static float tabletScaleCap(Window::Size drawable, std::optional<float> dpi);
    /// The screen's density when known, for the canvas scale of the frames drawn from now on.
    void setDpi(std::optional<float> dpi) { dpi_ = dpi; }
    /// Lays the canvases out over the screen, controls inside its safe area, and tells the UI
    /// system how many millimetres a canvas unit spans at the screen's dots per inch; call
    /// before the frame steps, so the UI system hit-tests what will be drawn.
    static void fitCanvases(engine::Engine& engine, const PointerSpace& space,
                            const SafeArea& safe = {}, float dpi = Window::kUnknownDpi);

    /// The last presented frame's time (its work and swap, before any wait for the display)
    /// against its budget: the automatic render scale follows it, and the GPU's own time on a
    /// recent frame where the context can tell (see `gpuSeconds`).
    void frameWork(double seconds, double budgetSeconds, engine::Engine& engine);
    /// The GPU's time on the newest frame it has finished, read without waiting for it and only
    /// while the render scale is automatic; none before one is read, or on a context with
    /// neither a timer query nor a fence.
    std::optional<double> gpuSeconds() const;
    /// Frames a second the automatic render scale holds the rate to at its floor; 0: none.
    int floorFrameCap(engine::Engine& engine) const;
    /// The share of the screen's resolution the 3D view is drawn at, in percent.
    int renderScale(engine::Engine& engine) const;

    /// Clears and draws the frame into the bound framebuffer.
    void draw(engine::Engine& engine, const Window& window, const TouchControls* touch);
    /// A digest of the picture `draw` would make now, without drawing: the canvases, controls
    /// and overlays as laid out, the 3D view's camera, the sizes and the GL context. Equal keys
    /// on a held game clock mean an equal picture, so a still screen need not be drawn again.
    std::uint64_t pictureKey(engine::Engine& engine, const Window& window,
                             const TouchControls* touch);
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
    /// Whether the world is drawn into the scaled buffer this frame (unless it cannot be made).
    bool scaled(engine::Engine& engine) const;
    /// The GPU's clock for this context, made (and its source logged) on first use; null while
    /// the automatic render scale is off.
    GpuFrameTimer* gpuTimer(engine::Engine& engine);
    /// The world, and when it is drawn below the screen's resolution the canvas elements up to
    /// `shaded` with it; how many of those it drew.
    std::size_t drawWorld(engine::Engine& engine, Window::Size size, std::size_t shaded,
                          const TouchControls* touch);
    /// The UI's scale for a frame of `size`: the canvas match and the tablet cap.
    void fitUi(Window::Size size);
    /// The ad overlays and the status line, over the canvases.
    void drawOverlays(engine::Engine& engine);
    void drawStatus(engine::Engine& engine);

    UiOptions options_;
    unsigned generation_;
    std::unique_ptr<MeshRenderer3D> meshes_;
    std::unique_ptr<UiRenderer> ui_;
    SceneView scene_;
    CanvasPainter canvas_;
    std::unique_ptr<SceneTarget> target_; // GL objects: kept out of this header
    std::unique_ptr<GpuFrameTimer> gpuTimer_;
    DynamicResolution dynamic_;
    std::string status_;
    std::optional<float> dpi_;
    int worldUiCalls_ = 0; // the last frame's, of the canvas drawn with the world
};

} // namespace frontend
