#pragma once

#include "engine/platform/ScreenPicture.h"
#include "frontend/FrameRenderer.h"
#include "frontend/platform/FramePicture.h"
#include "frontend/platform/Window.h"

#include <memory>

namespace frontend {

/// The screen's picture in a run without a window (the headless driver): the frame drawn into
/// a small offscreen window of its own, opened the first time a picture is asked for.
class OffscreenPicture : public engine::ScreenPicture {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    explicit OffscreenPicture(engine::Engine& engine) : engine_(engine) {}

    bool save(const std::string& path) override;

private:
    bool open();

    engine::Engine& engine_;
    // Destroyed from the bottom up: the renderer's GL objects before the context they live in.
    std::unique_ptr<Window> window_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<FramePicture> frame_;
};

} // namespace frontend
