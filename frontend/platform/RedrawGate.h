#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace frontend {

/// Whether the window draws this frame, and how long the loop may sleep after it. A screen in
/// play draws every frame. A held screen (the game clock stopped: paused, a result) draws only
/// frames whose picture differs from the last one drawn, so a panel's animation runs at the full
/// rate and a still panel costs nothing. A screen nobody watches (the window hidden, without the
/// focus, or the app in the background) draws only when the system asks for it again. After a
/// frame that drew nothing the loop sleeps until an event, waking a few times a second for what
/// the clock alone changes.
class RedrawGate {
public:
    enum class Screen { Moving, Held, Unwatched };
    /// The longest sleep between frames that draw nothing: four wake-ups a second.
    static constexpr std::chrono::milliseconds kIdleWake{250};

    /// The window needs drawing again whatever its picture (exposed, resized, back in view).
    void invalidate() { invalid_ = true; }
    /// Decides this frame; `pictureKey` is asked for on a held screen only.
    bool shouldDraw(Screen screen, const std::function<std::uint64_t()>& pictureKey);
    /// How long to wait for an event before the next frame: none after a frame that drew on a
    /// watched screen (the display paces it), otherwise up to kIdleWake.
    std::chrono::milliseconds idleWait() const;

private:
    bool invalid_ = true;
    bool drewLast_ = true;
    Screen lastScreen_ = Screen::Moving;
    std::optional<std::uint64_t> drawnKey_; // the held picture last drawn
};

} // namespace frontend
