/*
 * Decides each frame from a pending invalidate() and the kind of screen, and remembers the outcome
 * for idleWait(), which is therefore asked after shouldDraw().
 */
#include "frontend/platform/RedrawGate.h"

namespace frontend {

bool RedrawGate::shouldDraw(Screen screen, const std::function<std::uint64_t()>& pictureKey) {
    bool draw = invalid_;
    switch (screen) {
    case Screen::Moving:
        draw = true;
        drawnKey_.reset();
        break;
    case Screen::Held: {
        std::uint64_t key = pictureKey();
        // An empty drawnKey_ differs from every key, so the first held frame after a moving or
        // unwatched one draws.
        draw = draw || drawnKey_ != key;
        drawnKey_ = key;
        break;
    }
    case Screen::Unwatched:
        // What shows on return is drawn then, whatever was drawn before.
        drawnKey_.reset();
        break;
    }
    invalid_ = false;
    drewLast_ = draw;
    lastScreen_ = screen;
    return draw;
}

std::chrono::milliseconds RedrawGate::idleWait() const {
    if (lastScreen_ == Screen::Unwatched || !drewLast_)
        return kIdleWake;
    return std::chrono::milliseconds{0};
}

} // namespace frontend
