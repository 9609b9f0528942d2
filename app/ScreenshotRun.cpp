#include "app/ScreenshotRun.h"

#include "app/ConsoleLog.h"
#include "app/ContextLossCommand.h"
#include "app/GameSetup.h"
#include "app/ScreenFit.h"
#include "app/ScriptSession.h"
#include "engine/application/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/script/ScriptError.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "frontend/FrameRenderer.h"
#include "frontend/audio/Mixer.h"
#include "frontend/audio/SoundSync.h"
#include "frontend/input/InputFeed.h"
#include "frontend/input/TouchControls.h"
#include "frontend/platform/FramePicture.h"
#include "frontend/platform/Screenshot.h"
#include "frontend/platform/Window.h"

#include <functional>
#include <iostream>

namespace app {

namespace {

/// Frame times are sums of 1/fps; a hair's tolerance takes the frame that lands on S.
constexpr double kTimeEpsilon = 1e-9;

/// Runs a function inside every frame the script driver steps, after Update and the timed
/// sequences: where a scripted run draws.
class FrameHook : public engine::EngineSystem {
public:
    std::function<void()> onFrame;
    void postUpdate(float) override {
        if (onFrame)
            onFrame();
    }
};

/// The offscreen window, the renderer and the (muted) sound of one screenshot run.
class Shot {
public:
    explicit Shot(const AppOptions& options)
        : size_(options.size.value_or(AppOptions::Size{})), safe_(options.safeArea),
          dpi_(options.dpi ? std::optional<float>(float(*options.dpi)) : std::nullopt),
          mouse_(options.mouseControls) {}

    /// Opens the window and renderer; the game's shared picture is drawn with them too.
    bool open(engine::Engine& engine) {
        frontend::WindowOptions w = frontend::WindowOptions::offscreenOf(size_.width, size_.height);
        std::string error;
        window_ = frontend::Window::create(w, error);
        if (window_)
            renderer_ =
                frontend::FrameRenderer::create(frontend::uiOptionsFromEnvironment(), error);
        if (!renderer_) {
            std::cerr << "zedfall: cannot render offscreen: " << error << "\n";
            return false;
        }
        engine::PlatformBridge::currentBridge().installScreenPicture(
            std::make_unique<frontend::FramePicture>(*window_,
                                                     [this, &engine] { render(engine); }));
        return true;
    }

    /// Draws and saves the frame once the clock has reached the moment.
    void frame(engine::Engine& engine, double at, const std::string& file) {
        if (taken_ || engine.time().realtime + kTimeEpsilon < at)
            return;
        taken_ = true;
        render(engine);
        saved_ = frontend::Screenshot::save(size_.width, size_.height, file);
    }
    /// Draws the frame as it stands, so every GPU resource it needs exists, then loses the
    /// context under them; the next frame drawn rebuilds them.
    void loseContext(engine::Engine& engine) {
        render(engine);
        std::string error;
        if (!window_->loseContext(error))
            throw engine::ScriptError("context-loss: " + error);
    }
    /// After each frame. The audio device opens after the first, as the window opens it, so a
    /// broken one shows up here too; the run is faster than real time, so nothing is heard.
    void afterFrame(engine::Engine& engine) {
        if (!mixer_.isOpen() && !mixer_.isSilent())
            mixer_.open();
        sound_.update(engine);
    }

    bool taken() const { return taken_; }
    bool saved() const { return saved_; }

private:
    void render(engine::Engine& engine) {
        frontend::PointerSpace space = frontend::FrameRenderer::pointerSpace(
            window_->windowSize(), window_->drawableSize(), dpi_);
        renderer_->setDpi(dpi_);
        frontend::FrameRenderer::fitCanvases(engine, space, safe_,
                                             dpi_.value_or(frontend::Window::kUnknownDpi));
        // The picture shows the on-screen controls as a phone shows them, nothing touching them,
        // or, for mouse and keys, faded out as they are once those play.
        frontend::InputFeed feed(engine.input());
        frontend::TouchControls touch(feed);
        touch.sync(engine.world());
        if (mouse_)
            touch.followDevice(false, frontend::TouchControls::kFadeSeconds);
        renderer_->draw(engine, *window_, &touch);
    }

    AppOptions::Size size_;
    frontend::SafeArea safe_;
    std::optional<float> dpi_; // as given; nothing when assumed
    bool mouse_;
    std::unique_ptr<frontend::Window> window_;
    std::unique_ptr<frontend::FrameRenderer> renderer_;
    frontend::Mixer mixer_;
    frontend::SoundSync sound_{mixer_, 0};
    bool taken_ = false, saved_ = false;
};

/// Frames the game runs on by itself after its script, at most, to reach the moment.
int framesUntil(engine::Engine& engine, double at, int fps) {
    return int((at - engine.time().realtime) * fps) + 2;
}

int runScripted(const AppOptions& options, Shot& shot) {
    std::optional<std::string> script = ScriptSession::read(options.script);
    if (!script)
        return 1;
    ScriptSession session(options, std::cout);
    engine::Engine& engine = session.game().engine();
    if (!shot.open(engine))
        return 1;
    registerContextLoss(session.driver(), [&] { shot.loseContext(engine); });
    std::string file = options.screenshot.string();
    engine.system<FrameHook>().onFrame = [&] {
        shot.frame(engine, options.screenshotAt, file);
        shot.afterFrame(engine);
    };
    int scriptResult = session.driver().run(*script).exitCode();
    // A script that ends early leaves the game running on by itself up to the moment.
    engine::VirtualClock clock(options.fps);
    for (int i = framesUntil(engine, options.screenshotAt, options.fps);
         i > 0 && !shot.taken() && !engine.application().quitRequested(); --i)
        engine.step(clock.nextFrame());
    if (!shot.taken())
        std::cerr << "zedfall: the run ended at " << engine.time().realtime
                  << " s, before the screenshot's moment\n";
    return session.game().finish(shot.saved() && scriptResult == 0 ? 0 : 1);
}

int runUnscripted(const AppOptions& options, Shot& shot) {
    ConsoleLog console;
    GameSetup game(options);
    engine::Engine& engine = game.engine();
    if (!shot.open(engine))
        return 1;
    engine.system<ScreenFit>().use(options);
    game.loadStartupScene();
    engine::VirtualClock clock(options.fps);
    std::string file = options.screenshot.string();
    auto draw = [&] { shot.frame(engine, options.screenshotAt, file); };
    for (int i = framesUntil(engine, options.screenshotAt, options.fps);
         i > 0 && !shot.taken() && !engine.application().quitRequested(); --i) {
        engine.step(clock.nextFrame(), draw);
        shot.afterFrame(engine);
    }
    if (!shot.taken())
        std::cerr << "zedfall: the game quit at " << engine.time().realtime
                  << " s, before the screenshot's moment\n";
    return game.finish(shot.saved() ? 0 : 1);
}

} // namespace

int runScreenshot(const AppOptions& options) {
    Shot shot(options);
    return options.script.empty() ? runUnscripted(options, shot) : runScripted(options, shot);
}

} // namespace app
