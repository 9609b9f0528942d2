/*
 * Turns a banner position into its enumerator's name, as a static string the caller need not free.
 */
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

} // namespace engine::ads
