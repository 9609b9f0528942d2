#pragma once

#include "frontend/text/Font.h"

#include <string_view>
#include <vector>

namespace frontend {

/// Breaks text into lines at newlines and, given a width, between words (inside a word only
/// when the word alone is too wide). Widths are in pixels at the given em size.
class TextLayout {
public:
    struct Line {
        size_t begin = 0, end = 0; // code point range; the break's spaces are left out
        float width = 0;
    };

    /// `maxWidth` <= 0 breaks at newlines only.
    static std::vector<Line> lines(const Font& font, std::u32string_view text, float pixelSize,
                                   float maxWidth);
    /// Width of the widest line.
    static float measure(const Font& font, std::u32string_view text, float pixelSize);
    /// Width of one run of code points, kerning included.
    static float width(const Font& font, std::u32string_view run, float pixelSize);
};

} // namespace frontend
