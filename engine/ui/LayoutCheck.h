#pragma once

#include "engine/math/Vec.h"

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
/// them are not seen.
class LayoutCheck {
public:
    /// The font size (unscaled canvas units) a label is drawn at in a box of this size, as the
    /// front end lays it out, or nothing when it cannot fit.
    using TextSize = std::function<std::optional<float>(const Text& text, Vec2 boxSize)>;

    /// Units two rectangles may share, or stick out, before it counts: rounding, not layout.
    static constexpr float kTolerance = 1;
    /// Canvas units text may be drawn under the smallest readable size: rounding of the fit.
    static constexpr float kSizeTolerance = 0.05f;

    /// One line per fault, naming the objects; empty when the layout is clean. Without a text
    /// measure, text is not checked.
    static std::vector<std::string> faults(const UiSystem& ui, const TextSize& textSize);
};

} // namespace engine
