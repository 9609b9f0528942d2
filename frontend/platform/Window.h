#pragma once

#include "engine/math/Vec.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace frontend {

struct WindowOptions {
    std::string title = "Zedfall";
    int width = 1280; // window coordinates; the drawable may be larger on high-DPI screens
    int height = 720;
    /// No visible window: SDL's offscreen video driver (an EGL pbuffer) unless SDL_VIDEODRIVER
    /// says otherwise. Screenshots and benchmarks run this way without a display.
    bool offscreen = false;
    bool vsync = true;
    bool resizable = true;
    int msaaSamples = 0;

    /// A fixed-size window without a display or vsync: screenshots, tests and benchmarks.
    static WindowOptions offscreenOf(int width, int height) {
        WindowOptions o;
        o.width = width;
        o.height = height;
        o.offscreen = true;
        o.vsync = false;
        o.resizable = false;
        return o;
    }
};

/// An SDL window with an OpenGL ES 3.0 context current on the creating thread.
class Window {
public:
    /// The device orientations a phone may show the game in.
    static constexpr const char* kOrientations = "LandscapeLeft LandscapeRight";

    struct Size {
        int width = 0, height = 0;
    };

    /// Returns null and a readable reason in `error` when no window or context can be made.
    static std::unique_ptr<Window> create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the GL framebuffer in pixels.
    Size drawableSize() const;
    /// The display's dots per inch as the system reports them; nothing when it cannot.
    std::optional<float> displayDpi() const;
    /// The density assumed of a screen that does not say: the platform's baseline.
    static constexpr float kUnknownDpi = 160;
    /// Size in window coordinates, the space of SDL's mouse events.
    Size windowSize() const;
    /// Maps a point from window coordinates (mouse events) to drawable pixels.
    engine::Vec2 windowToDrawable(engine::Vec2 point) const;

    /// Sets the viewport to the whole drawable and clears colour and depth.
    void beginFrame(engine::Color clear) const;
    void present() const;
    /// Waits until every GL command so far has run: benchmarks time whole frames with it.
    void finish() const;

    /// False while minimised or hidden: nothing drawn would be seen.
    bool shown() const;
    /// Between full screen on the desktop's resolution and a window.
    void toggleFullscreen();
    /// Destroys the GL context with everything in it and makes a fresh one current, as Android
    /// does to an app in the background; renderers rebuild on their next frame. False with the
    /// reason when no new context can be made.
    bool loseContext(std::string& error);

    bool offscreen() const { return offscreen_; }
    bool vsync() const { return vsync_; }
    /// GL vendor string and version, for the start-up log line.
    const std::string& description() const { return description_; }
    /// SDL's video driver: "x11", "wayland", or "offscreen" and "dummy", which show nothing.
    const std::string& videoDriver() const { return driver_; }
    /// The driver shows nothing: there was no display to open the window on.
    bool invisible() const;
    /// The SDL video driver so named shows nothing ("offscreen", "dummy").
    static bool showsNothing(std::string_view driver);
    /// SDL_VIDEODRIVER asks for offscreen rendering outright.
    static bool offscreenRequested();

private:
    Window() = default;
    bool open(const WindowOptions& options, std::string& error);
    bool makeContext(std::string& error);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
    bool videoInitialised_ = false;
    bool offscreen_ = false;
    bool vsync_ = false;
    bool vsyncWanted_ = false;
    std::string description_;
    std::string driver_;
};

} // namespace frontend
