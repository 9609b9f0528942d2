/*
 * Measures runs of text and breaks text into lines, given as index ranges into the caller's string
 * with their widths. Newlines split it into paragraphs, and each is wrapped greedily at spaces
 * when a maximum width is set. Wrapping and plain measuring share one width function, which sends
 * runs that need it through TextShaper.
 */
#include "frontend/text/TextLayout.h"

#include "frontend/text/TextShaper.h"

#include <algorithm>

namespace frontend {

namespace {

bool isSpace(char32_t c) {
    return c == U' ';
}

/// Lines of one paragraph, the range [begin, end) of `text` without newlines.
void wrapParagraph(const Font& font, std::u32string_view text, size_t begin, size_t end, float px,
                   float maxWidth, std::vector<TextLayout::Line>& out) {
    // Measures the whole range each time, since kerning and shaping make a run's width differ from
    // the sum of its parts.
    auto width = [&](size_t a, size_t b) {
        return TextLayout::width(font, text.substr(a, b - a), px);
    };
    auto emit = [&](size_t a, size_t b) { out.push_back({a, b, width(a, b)}); };
    size_t lineStart = begin, lineEnd = begin; // the line's words so far: [lineStart, lineEnd)
    size_t i = begin;
    while (true) {
        size_t wordStart = i;
        // Spaces before a word that starts a new line belong to neither line. Those at the
        // paragraph's start stay in its first line, and trailing ones are left out.
        while (wordStart < end && isSpace(text[wordStart]))
            ++wordStart;
        if (wordStart == end)
            break;
        size_t wordEnd = wordStart;
        while (wordEnd < end && !isSpace(text[wordEnd]))
            ++wordEnd;
        // The first test holds back an empty line when the paragraph's first word is already too
        // wide.
        if (lineEnd > lineStart && width(lineStart, wordEnd) > maxWidth) {
            emit(lineStart, lineEnd);
            lineStart = wordStart;
        }
        // A word wider than a whole line is cut between characters.
        while (wordEnd - lineStart > 1 && width(lineStart, wordEnd) > maxWidth) {
            // Takes at least one character even if it exceeds the width, so each pass moves
            // forward. The loop stops short of wordEnd and leaves a remainder for the next line.
            size_t cut = lineStart + 1;
            while (cut + 1 < wordEnd && width(lineStart, cut + 1) <= maxWidth)
                ++cut;
            emit(lineStart, cut);
            lineStart = cut;
        }
        lineEnd = wordEnd;
        i = wordEnd;
    }
    // Also runs for a paragraph without words, giving an empty range, so blank lines keep their
    // place.
    emit(lineStart, lineEnd);
}

} // namespace

float TextLayout::width(const Font& font, std::u32string_view run, float px) {
    float w = 0;
    if (TextShaper::needsShaping(run)) {
        for (const TextShaper::Glyph& g : TextShaper::shape(font, run, px))
            w += g.advance;
        return w;
    }
    // Starting from glyph 0 makes the first kerning zero, as the first character has no left
    // neighbour.
    int previous = 0;
    for (char32_t c : run) {
        int glyph = font.glyphIndex(c);
        w += font.kerning(previous, glyph, px) + font.advance(glyph, px);
        previous = glyph;
    }
    return w;
}

std::vector<TextLayout::Line> TextLayout::lines(const Font& font, std::u32string_view text,
                                                float px, float maxWidth) {
    std::vector<Line> out;
    size_t begin = 0;
    while (true) {
        // find gives npos when no newline is left, and min turns that into the end of the text. A
        // final newline still opens an empty line: "a\n" gives [0, 1) and [2, 2).
        size_t end = std::min(text.find(U'\n', begin), text.size());
        if (maxWidth > 0)
            wrapParagraph(font, text, begin, end, px, maxWidth, out);
        else
            out.push_back({begin, end, width(font, text.substr(begin, end - begin), px)});
        if (end == text.size())
            break;
        begin = end + 1;
    }
    return out;
}

float TextLayout::measure(const Font& font, std::u32string_view text, float px) {
    float widest = 0;
    // A maximum width of 0 turns wrapping off, so only newlines split the text here.
    for (const Line& l : lines(font, text, px, 0))
        widest = std::max(widest, l.width);
    return widest;
}

} // namespace frontend
