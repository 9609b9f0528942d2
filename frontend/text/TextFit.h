#pragma once

#include "engine/math/Vec.h"
#include "frontend/text/Font.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace frontend {

/// Whether a label fits its box as the canvas draws it: a label too big for its box is drawn
/// smaller, down to a share of its size, and only what does not fit even then spills out.
/// Needs no GL context, so headless runs check layouts with the same fonts the screen uses.
class TextFit {
public:
    static constexpr float kMinFit = 0.6f;        // the smallest share a label shrinks to
    static constexpr float kLineHeightEm = 1.17f; // DejaVu's line advance

    TextFit(const std::string& regularFont, const std::string& boldFont);

    /// True when the text fits `box` (canvas units at the label's font size); true as well when
    /// its font is missing, as nothing is drawn then.
    bool fits(std::string_view utf8, float fontSize, bool bold, bool wrap, engine::Vec2 box) const;
    bool fits(const engine::Text& text, engine::Vec2 box) const;

private:
    std::array<std::unique_ptr<Font>, 2> fonts_; // regular, bold
};

} // namespace frontend
