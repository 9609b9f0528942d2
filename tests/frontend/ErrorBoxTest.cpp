// The message box a windowed run shows when it cannot start: without a display it gives up at
// once, so the program goes on to exit with only its stderr message.

#include "frontend/platform/ErrorBox.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(ErrorBox, WithoutADisplayItIsNotShownAndDoesNotWait) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(frontend::showErrorBox("Zedfall", "another copy is using the data folder"));
}

} // namespace
