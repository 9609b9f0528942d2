#include "engine/ads/AdOverlay.h"

namespace engine::ads {

const char* positionName(AdPosition position) {
    switch (position) {
    case AdPosition::Top:
        return "Top";
    case AdPosition::Bottom:
        return "Bottom";
    case AdPosition::TopLeft:
        return "TopLeft";
    case AdPosition::TopRight:
        return "TopRight";
    case AdPosition::BottomLeft:
        return "BottomLeft";
    case AdPosition::BottomRight:
        return "BottomRight";
    case AdPosition::Center:
        return "Center";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Bottom";
}

Rect bannerFrame(const AdOverlay& banner, const Rect& safe) {
    Vec2 size{float(banner.width) * kCanvasUnitsPerDp, float(banner.height) * kCanvasUnitsPerDp};
    float left = safe.min.x + kBannerMargin, right = safe.max.x - size.x - kBannerMargin;
    float top = safe.min.y + kBannerMargin, bottom = safe.max.y - size.y - kBannerMargin;
    Vec2 centre = safe.center() - size * 0.5f;
    Vec2 at{centre.x, bottom};
    switch (banner.position) {
    case AdPosition::Top:
        at = {centre.x, top};
        break;
    case AdPosition::TopLeft:
        at = {left, top};
        break;
    case AdPosition::TopRight:
        at = {right, top};
        break;
    case AdPosition::BottomLeft:
        at = {left, bottom};
        break;
    case AdPosition::BottomRight:
        at = {right, bottom};
        break;
    case AdPosition::Center:
        at = centre;
        break;
    case AdPosition::Bottom:
        break;
    }
    return {at, at + size};
}

} // namespace engine::ads
