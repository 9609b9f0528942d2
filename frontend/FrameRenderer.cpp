#include "frontend/FrameRenderer.h"

#include "engine/ads/AdSystem.h"
#include "engine/log/Log.h"
#include "engine/render/CameraPick.h"
#include "engine/render/DisplaySettings.h"
#include "engine/time/Time.h"
#include "frontend/gl/GlContext.h"
#include "frontend/gl/detail/GpuFrameTimer.h"
#include "frontend/gl/detail/SceneTarget.h"
#include "frontend/ui/AdOverlayView.h"
#include "frontend/ui/Digest.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <epoxy/gl.h>
#include <filesystem>

namespace frontend {

namespace {

constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
constexpr float kStatusSize = 18;
// The band between the move stick's area and the nearest button, on the 1280-wide reference.
constexpr float kStatusWidth = 480;
constexpr float kStatusMargin = 6;
constexpr engine::Color kStatusColour{1, 1, 0.6f, 1};
constexpr float kMillimetresPerInch = 25.4f;
// Screens this dense or denser are handheld touch screens; desktop monitors are coarser.
constexpr float kTouchScreenDpi = 130;
// A handheld screen whose shorter side is at least this long is a tablet, not a phone.
constexpr float kTabletShorterSideMm = 100;
// A canvas unit on a tablet spans at most this, a little more than on a dense phone: the
// farthest thumb control, about 520 units above its corner, then stands within 60 mm of it.
constexpr float kTabletMmPerUnit = 0.115f;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Matches the reference's width on screens taller than it and its height on wider ones, so
/// the whole reference always fits and the canvas grows along the longer side.
float expandMatch(Window::Size drawable) {
    engine::Vec2 ref = UiScaler::kDefaultReference;
    return float(drawable.width) * ref.y >= float(drawable.height) * ref.x ? 1.0f : 0.0f;
}

} // namespace

UiOptions uiOptionsFromEnvironment() {
    UiOptions options;
    if (const char* dir = std::getenv(FrameRenderer::kFontDirVariable); dir && *dir) {
        options.regularFont = (std::filesystem::path(dir) / kRegularFile).string();
        options.boldFont = (std::filesystem::path(dir) / kBoldFile).string();
    }
    return options;
}

std::unique_ptr<FrameRenderer> FrameRenderer::create(const UiOptions& options, std::string& error) {
    auto meshes = MeshRenderer3D::create(error);
    if (!meshes)
        return nullptr;
    auto ui = UiRenderer::create(options, error);
    if (!ui)
        return nullptr;
    return std::unique_ptr<FrameRenderer>(
        new FrameRenderer(options, std::move(meshes), std::move(ui)));
}

FrameRenderer::FrameRenderer(const UiOptions& options, std::unique_ptr<MeshRenderer3D> meshes,
                             std::unique_ptr<UiRenderer> ui)
    : options_(options), generation_(gl::contextGeneration()), meshes_(std::move(meshes)),
      ui_(std::move(ui)), scene_(*meshes_), canvas_(*ui_),
      target_(std::make_unique<SceneTarget>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::rebuildIfLost() {
    if (generation_ == gl::contextGeneration())
        return;
    // The renderers are rebuilt in place, so the views that draw through them keep their hold.
    std::string error;
    auto meshes = MeshRenderer3D::create(error);
    auto ui = meshes ? UiRenderer::create(options_, error) : nullptr;
    if (!ui) {
        engine::Log::error("The renderer cannot be rebuilt after a lost context: ", error);
        return;
    }
    *meshes_ = std::move(*meshes);
    *ui_ = std::move(*ui);
    generation_ = gl::contextGeneration();
    engine::Log::info("Renderer rebuilt after a lost graphics context");
}

float FrameRenderer::tabletScaleCap(Window::Size drawable, std::optional<float> dpi) {
    if (!dpi || !(*dpi >= kTouchScreenDpi))
        return 0;
    float shorterMm = float(std::min(drawable.width, drawable.height)) / *dpi * kMillimetresPerInch;
    if (shorterMm < kTabletShorterSideMm)
        return 0;
    return *dpi / kMillimetresPerInch * kTabletMmPerUnit;
}

PointerSpace FrameRenderer::pointerSpace(Window::Size windowSize, Window::Size drawable,
                                         std::optional<float> dpi) {
    UiScaler scaler(UiScaler::kDefaultReference, expandMatch(drawable));
    scaler.setMaxScale(tabletScaleCap(drawable, dpi));
    scaler.setDrawable(drawable.width, drawable.height);
    return {{float(windowSize.width), float(windowSize.height)},
            {float(drawable.width), float(drawable.height)},
            scaler.scale()};
}

void FrameRenderer::fitCanvases(engine::Engine& engine, const PointerSpace& space,
                                const SafeArea& safe, float dpi) {
    engine::Vec2 canvas = space.canvasSize(), min = safe.minInset(space.uiScale),
                 max = safe.maxInset(space.uiScale);
    CanvasPainter::fitCanvases(engine.world(), canvas, min, max);
    engine.ui().setSafeArea({min, canvas - max});
    // Pointer pixels are the drawable's; a window smaller in its own units is scaled alike.
    engine.ui().setMillimetresPerUnit(space.uiScale * kMillimetresPerInch / dpi);
}

void FrameRenderer::frameWork(double seconds, double budgetSeconds, engine::Engine& engine) {
    auto& display = engine.system<engine::DisplaySettings>();
    if (!display.dynamicScale())
        return;
    if (GpuFrameTimer* timer = gpuTimer(engine))
        timer->poll(steadySeconds());
    dynamic_.frame({seconds, gpuSeconds()}, budgetSeconds, display.renderScale());
}

std::optional<double> FrameRenderer::gpuSeconds() const {
    return gpuTimer_ && gpuTimer_->current() ? gpuTimer_->latest() : std::nullopt;
}

GpuFrameTimer* FrameRenderer::gpuTimer(engine::Engine& engine) {
    if (!engine.system<engine::DisplaySettings>().dynamicScale())
        return nullptr;
    if (!gpuTimer_ || !gpuTimer_->current()) {
        const auto source = GpuFrameTimer::choose(GpuFrameTimer::currentContext());
        gpuTimer_ = std::make_unique<GpuFrameTimer>(source);
        engine::Log::info("The automatic render scale follows ", GpuFrameTimer::describe(source));
    }
    return gpuTimer_.get();
}

int FrameRenderer::floorFrameCap(engine::Engine& engine) const {
    return engine.system<engine::DisplaySettings>().dynamicScale() ? dynamic_.frameCap() : 0;
}

int FrameRenderer::renderScale(engine::Engine& engine) const {
    auto& display = engine.system<engine::DisplaySettings>();
    return display.dynamicScale() ? std::min(dynamic_.percent(), display.renderScale())
                                  : display.renderScale();
}

int FrameRenderer::drawCalls() const {
    return scene_.stats().drawCalls + worldUiCalls_ + ui_->stats().drawCalls;
}

void FrameRenderer::draw(engine::Engine& engine, const Window& window, const TouchControls* touch) {
    rebuildIfLost();
    GpuFrameTimer* timer = gpuTimer(engine);
    if (timer)
        timer->begin(steadySeconds());
    Window::Size size = window.drawableSize();
    begin(engine, size);
    fitUi(size);
    const std::size_t shaded =
        canvas_.prepare(engine.ui(), pointerSpace(size, size, dpi_).canvasSize());
    const std::size_t withWorld = drawWorld(engine, size, shaded, touch);
    ui_->begin(size.width, size.height);
    canvas_.drawPart(engine.ui(), engine.time().realtime, touch, withWorld, SIZE_MAX);
    drawOverlays(engine);
    ui_->end();
    if (timer)
        timer->end(steadySeconds());
}

std::uint64_t FrameRenderer::pictureKey(engine::Engine& engine, const Window& window,
                                        const TouchControls* touch) {
    Window::Size size = window.drawableSize();
    fitUi(size);
    ui_->begin(size.width, size.height);
    canvas_.layOut(engine.ui(), engine.time().realtime, touch);
    drawOverlays(engine);
    Digest d;
    d.add(ui_->digest());
    d.add(canvas_.clearsDigest());
    d.add(size);
    d.add(renderScale(engine));
    d.add(gl::contextGeneration());
    if (const engine::Camera* camera = engine::drawnCamera(engine.world())) {
        d.add(camera->transform().localToWorld());
        d.add(camera->fieldOfView);
        d.add(camera->background);
    }
    return d.value();
}

void FrameRenderer::fitUi(Window::Size size) {
    ui_->setMatch(expandMatch(size));
    ui_->setMaxScale(tabletScaleCap(size, dpi_));
}

void FrameRenderer::drawOverlays(engine::Engine& engine) {
    engine::Vec2 canvas = ui_->scaler().canvasSize();
    AdOverlayView::draw(*ui_, engine.system<engine::ads::AdSystem>().overlays(), canvas,
                        engine.ui().safeArea(canvas));
    if (!status_.empty())
        drawStatus(engine);
}

void FrameRenderer::begin(engine::Engine& engine, Window::Size size) {
    // A frame without a camera, or with its world in the scaled buffer, has no depth to clear
    // here; the software rasteriser then never touches the screen's depth buffer at all. Colour is
    // always cleared: a cleared tile need not be read back before it is drawn on.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.width, size.height);
    const engine::Camera* camera = engine::drawnCamera(engine.world());
    engine::Color c = camera ? SceneView::horizon(engine, *camera) : SceneView::kNoCamera;
    glClearColor(c.r, c.g, c.b, 1);
    GLbitfield buffers = GL_COLOR_BUFFER_BIT;
    if (camera && !scaled(engine)) {
        glDepthMask(GL_TRUE);
        buffers |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(buffers);
    if (camera && scaled(engine)) {
        // The world goes into the scaled buffer: the screen's depth is never read or written.
        const GLenum depth = GL_DEPTH;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
    }
}

bool FrameRenderer::scaled(engine::Engine& engine) const {
    return renderScale(engine) < engine::DisplaySettings::kMaxRenderScale && !target_->failed();
}

std::size_t FrameRenderer::drawWorld(engine::Engine& engine, Window::Size size, std::size_t shaded,
                                     const TouchControls* touch) {
    int percent = renderScale(engine);
    const engine::Camera* camera = engine::drawnCamera(engine.world());
    worldUiCalls_ = 0;
    if (camera && scaled(engine)) {
        int w = std::max(1, size.width * percent / 100);
        int h = std::max(1, size.height * percent / 100);
        if (target_->begin(w, h, SceneView::horizon(engine, *camera))) {
            scene_.draw(engine, w, h);
            // A shade over the whole screen, and what it dims, go at the world's scale: a
            // paused frame then fills no more pixels than a playing one.
            if (shaded > 0) {
                ui_->begin(w, h);
                canvas_.drawPart(engine.ui(), engine.time().realtime, touch, 0, shaded);
                ui_->end();
                worldUiCalls_ = ui_->stats().drawCalls;
            }
            target_->present(size.width, size.height);
            return shaded;
        }
        // The buffer could not be made after all: the world goes on the screen, on a fresh depth.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    scene_.draw(engine, size.width, size.height);
    return 0;
}

UiRect FrameRenderer::statusRect(const engine::Rect& safe) {
    const float height = kStatusSize * 2;
    const float width = std::min(kStatusWidth, safe.size().x);
    return {safe.center().x - width * 0.5f, safe.max.y - height - kStatusMargin, width, height};
}

void FrameRenderer::drawStatus(engine::Engine& engine) {
    TextStyle style;
    style.size = kStatusSize;
    style.color = kStatusColour;
    style.outlineWidth = 1.5f;
    style.hAlign = HAlign::Centre;
    style.vAlign = VAlign::Bottom;
    engine::Vec2 canvas = ui_->scaler().canvasSize();
    ui_->drawText(status_, statusRect(engine.ui().safeArea(canvas)), style);
}

} // namespace frontend
