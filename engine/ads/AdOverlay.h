#pragma once

#include "engine/ui/RectTransform.h"

#include <string>

namespace engine::ads {

enum class AdKind { Interstitial, RewardedVideo, Banner };

/// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// How a full-screen ad ended: played to its end, or closed before it.
enum class AdEnding { Finished, Skipped };

const char* positionName(AdPosition position);

/// An ad that a network has on screen now. The window draws these; the game never sees them.
struct AdOverlay {
    int id = 0;
    AdKind kind = AdKind::Interstitial;
    std::string network;  // the SDK that shows it
    double duration = 0;  // full-screen: seconds the ad plays
    double remaining = 0; // full-screen: seconds left of its countdown
    int width = 0;        // banner size in density-independent pixels
    int height = 0;
    AdPosition position = AdPosition::Bottom;
    bool test = false; // a test ad: the window marks it as one

    bool fullScreen() const { return kind != AdKind::Banner; }
};

/// Banner sizes come in density-independent pixels; one to a canvas unit is how they sit on a
/// tablet, and leaves the panels they are shown beside readable.
inline constexpr float kCanvasUnitsPerDp = 1.0f;
/// Canvas units between a banner and the edges of the screen's safe area.
inline constexpr float kBannerMargin = 12;

/// Where a banner lies on the canvas: at its position inside the screen's safe area (the
/// canvas less a notch's margins), as the networks place theirs on a phone with a cut-out.
Rect bannerFrame(const AdOverlay& banner, const Rect& safeArea);

} // namespace engine::ads
