#pragma once

#include "engine/platform/ScreenPicture.h"
#include "frontend/platform/Window.h"

#include <functional>

namespace frontend {

/// The screen's picture in a run with a window: the frame drawn afresh into the back buffer
/// (which the frame's own drawing then covers again), read back at the drawable's size.
class FramePicture : public engine::ScreenPicture {
public:
    /// `draw` draws the whole frame into the window's back buffer.
    FramePicture(const Window& window, std::function<void()> draw)
        : window_(window), draw_(std::move(draw)) {}

    bool save(const std::string& path) override;

private:
    const Window& window_;
    std::function<void()> draw_;
};

} // namespace frontend
