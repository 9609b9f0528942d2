#pragma once

#include "engine/platform/PlatformBridge.h"

#include <string>

/// A picture of the screen for sharing: the window's last frame when the front end can read it
/// back, otherwise a small picture drawn from the UI model's coloured shapes.
class ScreenPicture {
public:
    static constexpr int kModelWidth = 320;
    static constexpr int kModelHeight = 180;

    static engine::ScreenPixels capture();
    /// Encodes as PNG and replaces the file; false (with an error logged) when it cannot.
    static bool writePng(const engine::ScreenPixels& pixels, const std::string& path);

private:
    static engine::ScreenPixels drawUiModel();
};
