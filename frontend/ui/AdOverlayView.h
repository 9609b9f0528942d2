#pragma once

#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdSystem.h"
#include "frontend/ui/UiRenderer.h"

#include <vector>

namespace frontend {

/// The simulated ad networks' overlays above the game: banners at their positions, and the
/// full-screen interstitial or rewarded video with its countdown, its skip button (videos)
/// and, once the countdown has run out, its close button. Taps on an overlay go to the ad
/// system, not the game.
class AdOverlayView {
public:
    /// Where the parts of one overlay lie on a canvas of `canvasSize` whose safe area is
    /// `safeArea` (banners keep inside it, as `engine::ads::bannerFrame` places them).
    struct Layout {
        UiRect frame; // the banner, or the full-screen ad's card
        UiRect close; // full-screen: shown once the countdown has run out
        UiRect skip;  // rewarded videos: shown during the countdown
        UiRect timer; // full-screen: the countdown dial
        UiRect progress;
    };
    static Layout layout(const engine::ads::AdOverlay& overlay, engine::Vec2 canvasSize,
                         const engine::Rect& safeArea);

    /// A press at a canvas point: closes, skips or clicks what it lands on. True when an ad
    /// took it: any press while a full-screen ad shows, or one on a banner.
    static bool press(engine::ads::AdSystem& ads, engine::Vec2 canvasPoint, engine::Vec2 canvasSize,
                      const engine::Rect& safeArea);
    /// The back key on a full-screen ad closes it once its countdown has run out; true when a
    /// full-screen ad is showing (it takes the key either way).
    static bool back(engine::ads::AdSystem& ads);

    static void draw(UiRenderer& renderer, const std::vector<engine::ads::AdOverlay>& overlays,
                     engine::Vec2 canvasSize, const engine::Rect& safeArea);

private:
    static void drawBanner(UiRenderer& r, const engine::ads::AdOverlay& ad, const Layout& l);
    static void drawFullScreen(UiRenderer& r, const engine::ads::AdOverlay& ad, const Layout& l,
                               engine::Vec2 canvasSize);
    static bool inside(const UiRect& r, engine::Vec2 p);
};

} // namespace frontend
