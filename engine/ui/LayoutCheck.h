#pragma once

#include "engine/math/Vec.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Text;
class UiSystem;

/// Finds what a player would see as a broken layout on the current screen: two visible
/// elements that show text or take taps overlapping (unless one holds the other, as a card holds
/// its label), text that cannot fit its box or is drawn too small to read, and tap targets off
/// the screen or in its unsafe margins. Elements under a later-drawn shade or panel that covers
/// them are not seen. Overlays that other systems draw above every canvas and take taps there
/// (an ad network's banners) hide whatever lies under them, so they must keep inside the safe
/// area and clear of each other, of every text and tap target a player sees, of every card or
/// panel that holds them where nothing covers it, and of what is marked to be kept clear
/// (`RectTransform::keepClearOfOverlays`) even under a shade; holding one is no excuse.
class LayoutCheck {
public:
    /// The font size (unscaled canvas units) a label is drawn at in a box of this size, as the
    /// front end lays it out, or nothing when it cannot fit.
    using TextSize = std::function<std::optional<float>(const Text& text, Vec2 boxSize)>;

    /// How tall a capital of the label's face stands, as a share of its font size.
    using CapShare = std::function<float(const Text& text)>;

    /// One overlay on the screen: its name in the faults and its rectangle on the canvas.
    struct Overlay {
        std::string name;
        Rect rect;
    };
    /// The overlays on screen now, on a canvas whose safe area is `safeArea`.
    using Overlays = std::function<std::vector<Overlay>(const Rect& safeArea)>;

    /// Units two rectangles may share, or stick out, before it counts: rounding, not layout.
    static constexpr float kTolerance = 1;
    /// Canvas units text may be drawn under the smallest readable size: rounding of the fit.
    static constexpr float kSizeTolerance = 0.05f;

    /// The least a capital may stand on the screen: about 12 sp, the smallest text the platform
    /// recommends.
    static constexpr float kMinCapHeightMm = 1.4f;
    /// The least a tap target may measure on its shorter side: 48 dp.
    static constexpr float kMinTapMm = 7.6f;

    /// One line per fault, naming the objects; empty when the layout is clean. Without a text
    /// measure, text is not checked; without the screen's millimetres per unit (the UI
    /// system's), nothing is checked in millimetres.
    static std::vector<std::string> faults(const UiSystem& ui, const TextSize& textSize);
};

} // namespace engine
