#include "frontend/platform/Window.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace frontend {
namespace {

// A phone turns the game between its landscape sides only; without the hint SDL asks for
// every orientation the sensor reports whenever the window is resizable.
TEST(Window, AsksForLandscapeOnBothSides) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_ResetHint(SDL_HINT_ORIENTATIONS);
    WindowOptions options = WindowOptions::offscreenOf(320, 180);
    std::string error;
    std::unique_ptr<Window> window = Window::create(options, error);
    if (!window)
        GTEST_SKIP() << "No OpenGL ES 3.0 offscreen: " << error;
    const char* hint = SDL_GetHint(SDL_HINT_ORIENTATIONS);
    ASSERT_NE(hint, nullptr);
    EXPECT_STREQ(hint, "LandscapeLeft LandscapeRight");
}

} // namespace
} // namespace frontend
