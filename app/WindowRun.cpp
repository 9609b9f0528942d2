#include "app/WindowRun.h"

#include "app/ConsoleLog.h"
#include "app/GameSetup.h"
#include "app/HeadlessRun.h"
#include "app/ScreenshotRun.h"
#include "engine/ads/AdSystem.h"
#include "engine/application/Application.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/render/DisplaySettings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "frontend/FrameRenderer.h"
#include "frontend/audio/Mixer.h"
#include "frontend/audio/SoundSync.h"
#include "frontend/input/DeviceInput.h"
#include "frontend/input/TouchControls.h"
#include "frontend/platform/BackgroundAudio.h"
#include "frontend/platform/ErrorBox.h"
#include "frontend/platform/EventPump.h"
#include "frontend/platform/FramePacer.h"
#include "frontend/platform/FramePicture.h"
#include "frontend/platform/OpenUrl.h"
#include "frontend/platform/RedrawGate.h"
#include "frontend/platform/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace app {

namespace {

/// A frame that took longer (a stall, a breakpoint) advances the game by this much only.
constexpr double kMaxFrameSeconds = 0.1;
/// Without vsync (a hidden window, or a driver that has none) nothing else paces the loop.
constexpr std::chrono::milliseconds kUnpacedFrameDelay{16};
constexpr double kStatusSeconds = 0.5;
/// The frame rate a phone's display paces an uncapped game to.
constexpr int kDisplayRate = 60;
/// At a thousandth of its speed or less the game clock shows no motion: the screen is held.
constexpr float kHeldTimeScale = 0.001f;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The window's frame loop: events in, one engine frame on the wall clock, sound out, present.
class WindowLoop {
public:
    WindowLoop(GameSetup& game, frontend::Window& window, frontend::FrameRenderer& renderer,
               const frontend::SafeArea& safe)
        : engine_(game.engine()), game_(game), window_(window), renderer_(renderer), safe_(safe) {}

    int run();

private:
    void connectPlatform();
    void events();
    void toggleDebugView();
    void setFocus(bool focused);
    void setBackground(bool background);
    void frame(double seconds);
    frontend::RedrawGate::Screen screen() const;
    bool drawIfWanted();
    void pace(double frameStart);
    void countFrame(double seconds);

    engine::Engine& engine_;
    GameSetup& game_;
    frontend::Window& window_;
    frontend::FrameRenderer& renderer_;
    frontend::SafeArea safe_;
    frontend::Mixer mixer_;
    frontend::BackgroundAudio audio_{mixer_};
    frontend::FramePacer pacer_;
    frontend::SoundSync sound_{mixer_};
    frontend::InputFeed feed_{engine_.input()};
    frontend::TouchControls touch_{feed_};
    frontend::DeviceInput input_{engine_, feed_, touch_};
    frontend::EventPump pump_{window_, input_};
    frontend::RedrawGate redraw_;
    bool windowFocused_ = true; // until the system says otherwise (no window manager never does)
    int frames_ = 0;
    double frameSeconds_ = 0;
};

int WindowLoop::run() {
    connectPlatform();
    frontend::Window::Size d = window_.drawableSize(), w = window_.windowSize();
    engine::Log::info("Window ", w.width, "x", w.height, " (", d.width, "x", d.height,
                      " pixels), vsync ", window_.vsync() ? "on" : "off", ", ",
                      window_.description());
    game_.loadStartupScene();
    engine::WallClock clock;
    while (!engine_.application().quitRequested()) {
        events();
        if (engine_.application().quitRequested())
            break;
        frame(std::min(clock.nextFrame(), kMaxFrameSeconds));
    }
    sound_.stopAll();
    return 0;
}

void WindowLoop::connectPlatform() {
    engine_.time().wallClock = true;
    // The player closes full-screen ads here; they do not end by themselves.
    engine_.system<engine::ads::AdSystem>().autoClose = false;
    engine_.application().urlOpener = frontend::openUrl;
    engine::PlatformBridge::currentBridge().installScreenPicture(
        std::make_unique<frontend::FramePicture>(
            window_, [this] { renderer_.draw(engine_, window_, &touch_); }));
}

void WindowLoop::events() {
    pump_.poll([this](frontend::WindowEvent e) {
        switch (e) {
        case frontend::WindowEvent::Quit:
            // Quit handlers run (the progress record is saved) before the loop ends.
            engine_.application().quit();
            break;
        case frontend::WindowEvent::FocusLost:
            setFocus(false);
            break;
        case frontend::WindowEvent::FocusGained:
            setFocus(true);
            break;
        case frontend::WindowEvent::EnteredBackground:
            setBackground(true);
            break;
        case frontend::WindowEvent::LeftBackground:
            setBackground(false);
            break;
        case frontend::WindowEvent::DebugViewKey:
            toggleDebugView();
            break;
        case frontend::WindowEvent::Exposed:
            redraw_.invalidate();
            break;
        }
    });
}

void WindowLoop::toggleDebugView() {
    renderer_.scene().setDebugView(engine_, !renderer_.scene().debugView());
    if (!renderer_.scene().debugView())
        renderer_.setStatusLine({});
}

void WindowLoop::setBackground(bool background) {
    setFocus(!background);
    engine_.application().setBackground(background);
    if (background)
        audio_.enterBackground();
    else
        audio_.enterForeground();
}

void WindowLoop::setFocus(bool focused) {
    windowFocused_ = focused;
    redraw_.invalidate();
    if (!focused) {
        input_.releaseAll();
        input_.setCaptured(false);
    }
    // While a full-screen ad shows, the game has lost the focus to it whatever the window does.
    if (focused && engine_.system<engine::ads::AdSystem>().fullScreen())
        return;
    if (focused != engine_.application().focused())
        engine_.application().setFocus(focused);
}

void WindowLoop::frame(double seconds) {
    const double start = steadySeconds();
    frontend::PointerSpace space =
        frontend::FrameRenderer::pointerSpace(window_.windowSize(), window_.drawableSize());
    input_.setPointerSpace(space);
    frontend::FrameRenderer::fitCanvases(engine_, space, safe_);
    input_.beforeFrame();
    bool drawn = false;
    engine_.step(seconds, [this, &drawn] { drawn = drawIfWanted(); });
    input_.afterFrame();
    sound_.update(engine_);
    if (drawn) {
        pace(start);
        window_.present();
        if (!window_.vsync())
            std::this_thread::sleep_for(kUnpacedFrameDelay);
    } else {
        frontend::EventPump::waitForEvent(redraw_.idleWait());
    }
    // Opening the device can take a while; the first frame shows first.
    audio_.openIfWanted();
    if (renderer_.scene().debugView())
        countFrame(seconds);
}

frontend::RedrawGate::Screen WindowLoop::screen() const {
    if (!window_.shown() || !windowFocused_)
        return frontend::RedrawGate::Screen::Unwatched;
    if (engine_.time().timeScale <= kHeldTimeScale)
        return frontend::RedrawGate::Screen::Held;
    return frontend::RedrawGate::Screen::Moving;
}

bool WindowLoop::drawIfWanted() {
    bool draw = redraw_.shouldDraw(
        screen(), [this] { return renderer_.pictureKey(engine_, window_, &touch_); });
    if (draw)
        renderer_.draw(engine_, window_, &touch_);
    return draw;
}

void WindowLoop::pace(double frameStart) {
    auto& display = engine_.system<engine::DisplaySettings>();
    const int target = display.frameCap() > 0 ? display.frameCap() : kDisplayRate;
    renderer_.frameWork(steadySeconds() - frameStart, 1.0 / target, engine_);
    pacer_.setCap(display.frameCap());
    const double wait = pacer_.waitBefore(steadySeconds());
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void WindowLoop::countFrame(double seconds) {
    ++frames_;
    frameSeconds_ += seconds;
    if (frameSeconds_ < kStatusSeconds)
        return;
    const auto& meshes = renderer_.scene().stats();
    char line[160];
    std::snprintf(line, sizeof line, "%.0f fps  %d meshes  %d triangles  %d draw calls  F3 hides",
                  frames_ / frameSeconds_, meshes.instances, meshes.triangles,
                  renderer_.drawCalls());
    renderer_.setStatusLine(line);
    frames_ = 0;
    frameSeconds_ = 0;
}

/// No window: the run goes on headless, unless offscreen rendering was asked for outright.
int withoutWindow(const AppOptions& options, const std::string& reason) {
    if (frontend::Window::offscreenRequested()) {
        std::cerr << "zedfall: " << reason << "\n";
        return 1;
    }
    std::cerr << "zedfall: no window can be opened (" << reason
              << "); running the headless autopilot instead\n";
    return runAutopilot(options);
}

} // namespace

bool startFailureBoxWanted(RunMode mode, const char* videoDriver) {
    if (mode != RunMode::Window)
        return false;
    return !(videoDriver && frontend::Window::showsNothing(videoDriver));
}

void reportStartFailure(RunMode mode, const std::string& message) {
    std::cerr << "zedfall: " << message << "\n";
    if (startFailureBoxWanted(mode, std::getenv("SDL_VIDEODRIVER")))
        frontend::showErrorBox(frontend::WindowOptions{}.title, message);
}

int runWindow(const AppOptions& options) {
    if (options.mode == RunMode::Screenshot)
        return runScreenshot(options);
    std::string error;
    frontend::WindowOptions windowOptions;
    if (options.size) {
        windowOptions.width = options.size->width;
        windowOptions.height = options.size->height;
    }
    std::unique_ptr<frontend::Window> window = frontend::Window::create(windowOptions, error);
    // Without a display SDL falls back on drivers that show nothing.
    if (window && window->invisible() && !frontend::Window::offscreenRequested()) {
        error = "no display: SDL found only its \"" + window->videoDriver() + "\" video driver";
        window.reset();
    }
    if (!window)
        return withoutWindow(options, error);
    ConsoleLog console;
    GameSetup game(options); // before the renderer, so the log file keeps what it reports
    auto renderer = frontend::FrameRenderer::create(frontend::uiOptionsFromEnvironment(), error);
    if (!renderer) {
        std::cerr << "zedfall: the renderer cannot start: " << error << "\n";
        return 1;
    }
    WindowLoop loop(game, *window, *renderer, options.safeArea);
    int code = loop.run();
    return game.finish(code);
}

} // namespace app
