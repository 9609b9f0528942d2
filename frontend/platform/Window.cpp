/*
 * Opens an SDL window with an OpenGL ES context and gives the frame loop its sizes, clearing and
 * buffer swap. Creation runs in one order: video subsystem, context attributes, window, context,
 * then the driver name and description for the log. The context step is separate, so it can run
 * again on the same window after a context loss. A failure at some step leaves a partly built
 * object whose destructor releases just what was made. The query and frame methods expect a window
 * that opened successfully.
 */
#include "frontend/platform/Window.h"

#include "engine/log/Log.h"
#include "frontend/gl/GlContext.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>
#include <string_view>

namespace frontend {

namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 0;
constexpr int kDepthBits = 24;
constexpr const char* kOffscreenDriver = "offscreen";
constexpr int kAdaptiveVsync = -1; // SDL's swap interval for late swaps tearing

// SDL keeps one message that later failing calls replace, so this must run before any other SDL
// call that could fail.
std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// SDL stores these attributes itself and reads them when the window and context are made, so they
// must be set before SDL_CreateWindow. A context made later by loseContext uses the same stored
// values.
void requestGlesContext(int msaaSamples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Multisampling needs both the buffer switch and the sample count: 4 gives 1 and 4, while 0 or
    // a negative number gives 0 and 0.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaaSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaaSamples > 0 ? msaaSamples : 0);
}

// glGetString returns null on an error. The "?" keeps callers from building a std::string out of a
// null pointer.
const char* glString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "?";
}

} // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options, std::string& error) {
    // The constructor is private, so std::make_unique could not call it. When open fails, dropping
    // this pointer runs the destructor, which undoes the steps already taken.
    std::unique_ptr<Window> window(new Window());
    if (!window->open(options, error))
        return nullptr;
    return window;
}

bool Window::open(const WindowOptions& options, std::string& error) {
    offscreen_ = options.offscreen;
    // A hint, so SDL_VIDEODRIVER in the environment still wins; it only matters before the
    // video subsystem first starts.
    if (offscreen_ && !SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreenDriver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = sdlError("SDL video could not start");
        return false;
    }
    // Set as soon as SDL has counted this start, so the destructor balances it even when the
    // window or context fails below.
    videoInitialised_ = true;
    // The hint has done its work once video is up. Clearing it lets a later start of the video
    // subsystem choose its driver afresh.
    if (offscreen_)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    requestGlesContext(options.msaaSamples);
    // A phone turns the game with the device between its two landscape sides, never to
    // portrait; a desktop window keeps resizing freely.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, kOrientations);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    // Drivers other than the offscreen one can still be in use here, so the window itself is
    // created hidden as well.
    flags |= offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        error = sdlError("The window could not be created");
        return false;
    }
    // makeContext reads this, and reads it again after a context loss, so it must be stored before
    // the first call.
    vsyncWanted_ = options.vsync;
    if (!makeContext(error))
        return false;
    // Asked of SDL after the start, because the environment may have chosen another driver than
    // the hint.
    driver_ = SDL_GetCurrentVideoDriver();
    description_ = std::string(glString(GL_VERSION)) + " on " + glString(GL_RENDERER) + " (" +
                   driver_ + " video)";
    engine::Log::info("Graphics: ", description_);
    return true;
}

// Shared by open and loseContext. SDL makes the new context current on this thread, which the
// epoxy and swap interval calls below depend on. On failure after creation context_ stays set, and
// the destructor deletes it.
bool Window::makeContext(std::string& error) {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = sdlError("No OpenGL ES 3.0 context on the \"" +
                         std::string(SDL_GetCurrentVideoDriver()) + "\" video driver");
        return false;
    }
    // epoxy reports a version as ten times the major number plus the minor, so 3.0 is 30: ES 3.2
    // passes with 32 and ES 2.0 fails with 20. Desktop GL is refused whatever its version.
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < kGlMajor * 10 + kGlMinor) {
        error = std::string("The context is not OpenGL ES 3.0 or later: ") + glString(GL_VERSION);
        return false;
    }
    // Adaptive vsync where the driver has it: a frame that misses a refresh by a little shows
    // at once rather than waiting for the next one, which would halve the rate.
    vsync_ = vsyncWanted_ &&
             (SDL_GL_SetSwapInterval(kAdaptiveVsync) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    // With vsync unwanted, the expression above stops before touching the interval, so it is set
    // to 0 here rather than left at the driver's default.
    if (!vsyncWanted_)
        SDL_GL_SetSwapInterval(0);
    return true;
}

// The old context goes first, then gl::contextLost is told, and only then is a new one made. If
// SDL cannot make it, context_ stays null and the destructor skips it.
bool Window::loseContext(std::string& error) {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    gl::contextLost();
    if (!makeContext(error))
        return false;
    engine::Log::info("Graphics context lost and made afresh");
    return true;
}

// Releases in reverse order of creation, as the context belongs to the window and the window to
// the video subsystem. Each check covers a creation that stopped before that step.
Window::~Window() {
    if (context_)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoInitialised_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Size Window::drawableSize() const {
    Size s;
    SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    return s;
}

std::optional<float> Window::displayDpi() const {
    float diagonal = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    // A negative index means SDL could not tell the display. Writing the last test as a negated
    // comparison also turns away NaN, along with zero and negative densities.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 ||
        !(diagonal > 0))
        return std::nullopt;
    return diagonal;
}

Window::Size Window::windowSize() const {
    Size s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

// Scales each axis by drawable over window size: with a 1280x720 window on a 2560x1440 drawable,
// (100, 50) becomes (200, 100).
engine::Vec2 Window::windowToDrawable(engine::Vec2 point) const {
    Size w = windowSize(), d = drawableSize();
    // A window without area would mean dividing by zero, so the point comes back unchanged.
    if (w.width <= 0 || w.height <= 0)
        return point;
    return {point.x * float(d.width) / float(w.width), point.y * float(d.height) / float(w.height)};
}

void Window::beginFrame(engine::Color clear) const {
    Size d = drawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, d.width, d.height);
    // glClear respects the depth mask, so a mask left off by earlier drawing would keep the last
    // frame's depth values.
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::present() const {
    SDL_GL_SwapWindow(window_);
}

void Window::finish() const {
    glFinish();
}

bool Window::shown() const {
    return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::toggleFullscreen() {
    // SDL's desktop flag includes the plain fullscreen bit, so either kind of full screen counts
    // as full and is left for a window.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::invisible() const {
    return showsNothing(driver_);
}

bool Window::showsNothing(std::string_view driver) {
    return driver == kOffscreenDriver || driver == "dummy";
}

bool Window::offscreenRequested() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Comparing through string_view compares the characters, not the pointers. An unset variable
    // or another driver, "dummy" included, gives false.
    return driver && driver == std::string_view(kOffscreenDriver);
}

} // namespace frontend
