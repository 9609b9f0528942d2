#pragma once

#include "engine/math/Vec.h"
#include "frontend/text/Font.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace frontend {

/// The size a label is drawn at in its box, as the canvas draws it: a label too big for its box
/// is drawn smaller, down to a share of its size but never below the smallest readable size, and
/// only what does not fit even then spills out. Needs no GL context, so headless runs check
/// layouts with the same fonts the screen uses.
class TextFit {
public:
    static constexpr float kMinFit = 0.6f;        // the smallest share a label shrinks to
    static constexpr float kLineHeightEm = 1.17f; // DejaVu's line advance
    static constexpr float kFitStep = 0.9f; // each try of a wrapped label is this much smaller

    /// The smallest share of `fontSize` a label shrinks to.
    static float smallestShare(float fontSize);

    TextFit(const std::string& regularFont, const std::string& boldFont);

    /// The font size (canvas units) the text is drawn at in `box` (canvas units at the label's
    /// font size), or nothing when it cannot fit even at its smallest. A missing font draws
    /// nothing, so every text fits at its own size then.
    std::optional<float> drawnSize(std::string_view utf8, float fontSize, bool bold, bool wrap,
                                   engine::Vec2 box) const;
    std::optional<float> drawnSize(const engine::Text& text, engine::Vec2 box) const;
    /// How tall the label's capitals stand as a share of its font size; a missing font's share
    /// is the usual one, so a check without fonts still holds text to a size.
    float capHeightShare(const engine::Text& text) const;

    static constexpr float kUsualCapShare = 0.73f; // DejaVu Sans' capitals

private:
    std::array<std::unique_ptr<Font>, 2> fonts_; // regular, bold
};

} // namespace frontend
