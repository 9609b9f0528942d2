#pragma once

#include "frontend/text/Font.h"

#include <string_view>
#include <vector>

namespace frontend {

/// Text whose letters change with their neighbours: joined Arabic, Indic syllables, marks on
/// letters, right-to-left runs. Such a run is shaped by HarfBuzz on the faces of its font; any
/// other text is drawn a code point to a glyph, as it reads.
class TextShaper {
public:
    /// One glyph of a shaped run, in drawing order from the left, in pixels; `dy` grows down.
    struct Glyph {
        int glyph = 0; // a glyph number of the font, as Font::glyphOf makes them
        float advance = 0, dx = 0, dy = 0;
    };

    /// Whether `run` holds a character that needs shaping.
    static bool needsShaping(std::u32string_view run);
    /// The run's glyphs at `pixelSize`: split where the face changes, each part shaped in its
    /// own direction, and the parts laid right to left when the run starts right to left.
    static std::vector<Glyph> shape(const Font& font, std::u32string_view run, float pixelSize);
};

} // namespace frontend
