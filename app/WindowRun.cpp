#include "app/WindowRun.h"

#include "app/ConsoleLog.h"
#include "app/FrameStatsFile.h"
#include "app/GameSetup.h"
#include "app/HeadlessRun.h"
#include "app/ScreenshotRun.h"
#include "app/ScriptSession.h"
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
               const AppOptions& options, FrameStatsFile* stats)
        : engine_(game.engine()), window_(window), renderer_(renderer), safe_(options.safeArea),
          vsyncWanted_(options.vsync), stats_(stats),
          dpi_(options.dpi ? std::optional<float>(float(*options.dpi)) : window.displayDpi()) {}

    /// Connects the platform and says what the window is.
    void open();
    /// Events, then one frame; false once the game has quit.
    bool turn();
    /// Turns until the game quits.
    void play();
    void close();

private:
    void connectPlatform();
    void events();
    void toggleDebugView();
    void setFocus(bool focused);
    void setBackground(bool background);
    void frame(double seconds, double turnStart);
    void pace();
    int frameCap();
    void present(double turnStart);
    frontend::RedrawGate::Screen screen() const;
    bool drawIfWanted();
    void countFrame(double seconds);

    engine::Engine& engine_;
    frontend::Window& window_;
    frontend::FrameRenderer& renderer_;
    frontend::SafeArea safe_;
    bool vsyncWanted_;
    FrameStatsFile* stats_;
    engine::WallClock clock_;
    double workEnd_ = 0, lastPresent_ = -1;
    std::optional<float> dpi_; // given or measured; nothing when neither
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

void WindowLoop::open() {
    connectPlatform();
    frontend::Window::Size d = window_.drawableSize(), w = window_.windowSize();
    engine::Log::info("Window ", w.width, "x", w.height, " (", d.width, "x", d.height,
                      " pixels), vsync ", window_.vsync() ? "on" : "off", ", ",
                      window_.description());
}

bool WindowLoop::turn() {
    const double start = steadySeconds();
    events();
    if (engine_.application().quitRequested())
        return false;
    frame(std::min(clock_.nextFrame(), kMaxFrameSeconds), start);
    return !engine_.application().quitRequested();
}

void WindowLoop::play() {
    while (!engine_.application().quitRequested() && turn()) {
    }
}

void WindowLoop::close() {
    sound_.stopAll();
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

void WindowLoop::frame(double seconds, double turnStart) {
    frontend::PointerSpace space =
        frontend::FrameRenderer::pointerSpace(window_.windowSize(), window_.drawableSize(), dpi_);
    renderer_.setDpi(dpi_);
    input_.setPointerSpace(space);
    frontend::FrameRenderer::fitCanvases(engine_, space, safe_,
                                         dpi_.value_or(frontend::Window::kUnknownDpi));
    input_.beforeFrame();
    bool drawn = false;
    engine_.step(seconds, [this, &drawn] { drawn = drawIfWanted(); });
    input_.afterFrame();
    sound_.update(engine_);
    if (drawn) {
        pace();
        present(turnStart);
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

void WindowLoop::pace() {
    workEnd_ = steadySeconds();
    pacer_.setCap(frameCap());
    const double wait = pacer_.waitBefore(steadySeconds());
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

/// The player's battery cap, or the automatic render scale's fallback at its floor; where vsync
/// was wanted but the driver has none, the display's rate, so the loop neither spins nor waits
/// a whole period on top of each frame.
int WindowLoop::frameCap() {
    int cap = engine_.system<engine::DisplaySettings>().frameCap();
    const int floor = renderer_.floorFrameCap(engine_);
    if (floor > 0 && (cap == 0 || floor < cap))
        cap = floor;
    if (cap == 0 && vsyncWanted_ && !window_.vsync())
        return kDisplayRate;
    return cap;
}

void WindowLoop::present(double turnStart) {
    const double swapStart = steadySeconds();
    window_.present();
    const double end = steadySeconds();
    // The swap waits for the GPU to finish the frame: the presented frame's time sees its load.
    const int cap = engine_.system<engine::DisplaySettings>().frameCap();
    renderer_.frameWork((workEnd_ - turnStart) + (end - swapStart),
                        1.0 / (cap > 0 ? cap : kDisplayRate), engine_);
    if (stats_) {
        const double since = lastPresent_ < 0 ? turnStart : lastPresent_;
        stats_->write(
            {(workEnd_ - turnStart) * 1000, (end - swapStart) * 1000, (end - since) * 1000});
    }
    lastPresent_ = end;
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
    if (!options.script.empty()) {
        std::cerr << "zedfall: no window can be opened (" << reason
                  << "); running the script headless instead\n";
        return runScript(options);
    }
    std::cerr << "zedfall: no window can be opened (" << reason
              << "); running the headless autopilot instead\n";
    return runAutopilot(options);
}

std::unique_ptr<frontend::FrameRenderer> startRenderer() {
    std::string error;
    auto renderer = frontend::FrameRenderer::create(frontend::uiOptionsFromEnvironment(), error);
    if (!renderer)
        std::cerr << "zedfall: the renderer cannot start: " << error << "\n";
    return renderer;
}

int play(const AppOptions& options, frontend::Window& window, FrameStatsFile* stats) {
    ConsoleLog console;
    GameSetup game(options); // before the renderer, so the log file keeps what it reports
    std::unique_ptr<frontend::FrameRenderer> renderer = startRenderer();
    if (!renderer)
        return 1;
    WindowLoop loop(game, window, *renderer, options, stats);
    loop.open();
    game.loadStartupScene();
    loop.play();
    loop.close();
    return game.finish(0);
}

/// A scenario in the window: each frame the script advances is a turn of the loop on the wall
/// clock. A script that ends without `quit` leaves the window to the player.
int playScript(const AppOptions& options, frontend::Window& window, FrameStatsFile* stats) {
    std::optional<std::string> script = ScriptSession::read(options.script);
    if (!script)
        return 1;
    WindowLoop* loop = nullptr;
    ScriptSession session(options, std::cout, [&loop](double) { loop->turn(); });
    std::unique_ptr<frontend::FrameRenderer> renderer = startRenderer();
    if (!renderer)
        return 1;
    WindowLoop turns(session.game(), window, *renderer, options, stats);
    loop = &turns;
    turns.open();
    const int scriptResult = session.driver().run(*script).exitCode();
    turns.play();
    turns.close();
    return session.game().finish(scriptResult);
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
    FrameStatsFile statsFile;
    if (!options.frameStats.empty() && !statsFile.open(options.frameStats, error)) {
        std::cerr << "zedfall: " << error << "\n";
        return 1;
    }
    FrameStatsFile* stats = options.frameStats.empty() ? nullptr : &statsFile;
    frontend::WindowOptions windowOptions;
    if (options.size) {
        windowOptions.width = options.size->width;
        windowOptions.height = options.size->height;
    }
    windowOptions.vsync = options.vsync;
    std::unique_ptr<frontend::Window> window = frontend::Window::create(windowOptions, error);
    // Without a display SDL falls back on drivers that show nothing.
    if (window && window->invisible() && !frontend::Window::offscreenRequested()) {
        error = "no display: SDL found only its \"" + window->videoDriver() + "\" video driver";
        window.reset();
    }
    if (!window)
        return withoutWindow(options, error);
    const int code = options.script.empty() ? play(options, *window, stats)
                                            : playScript(options, *window, stats);
    if (stats && !stats->good()) {
        std::cerr << "zedfall: the frame stats could not all be written to "
                  << options.frameStats.string() << "\n";
        return 1;
    }
    return code;
}

} // namespace app
