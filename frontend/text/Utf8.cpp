/*
 * Converts between UTF-8 bytes and code points without ever failing: what cannot be decoded or
 * encoded becomes the replacement character. Decoding classifies a lead byte, gathers its
 * continuation bytes and then checks the result; encoding picks the byte count from the size of
 * the code point.
 */
#include "frontend/text/Utf8.h"

namespace frontend {

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// Length of the sequence a lead byte starts, its payload bits, and the smallest code point
/// that needs that many bytes (to reject overlong forms).
struct Lead {
    int length;
    char32_t bits;
    char32_t minimum;
};

Lead lead(unsigned char c) {
    if (c < 0x80)
        return {1, c, 0};
    if ((c & 0xE0) == 0xC0)
        return {2, char32_t(c & 0x1F), 0x80};
    if ((c & 0xF0) == 0xE0)
        return {3, char32_t(c & 0x0F), 0x800};
    if ((c & 0xF8) == 0xF0)
        return {4, char32_t(c & 0x07), 0x10000};
    // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up start no sequence; length 0 makes
    // the decoder skip just that byte.
    return {0, 0, 0};
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        Lead l = lead(static_cast<unsigned char>(text[i]));
        if (l.length == 0) {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        char32_t cp = l.bits;
        int taken = 1;
        while (taken < l.length && i + size_t(taken) < text.size() &&
               continuation(static_cast<unsigned char>(text[i + size_t(taken)]))) {
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + size_t(taken)]) & 0x3F);
            ++taken;
        }
        // Refuses cut-off sequences, overlong forms (C0 80 gives 0, below the minimum 0x80),
        // values past the Unicode range and surrogates.
        bool valid = taken == l.length && cp >= l.minimum && cp <= 0x10FFFF &&
                     !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(valid ? cp : kReplacementCharacter);
        // The byte that broke a sequence is not consumed but read next as a lead: E2 82 41 gives
        // one replacement character, then "A".
        i += size_t(taken);
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Done before the length is chosen, so the branches below see only encodable values and
        // the last one never needs more than four bytes.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = kReplacementCharacter;
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace frontend
