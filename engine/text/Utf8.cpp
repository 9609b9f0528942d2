/*
 * Converts between UTF-8 and code points, and cuts text at the boundaries between the characters a
 * reader sees. The decoder and encoder replace what they cannot represent with U+FFFD, and
 * validation is a round trip through both. The counting and cutting functions take their
 * boundaries from one list of start offsets, built by running ICU over a UTF-16 copy and mapping
 * its positions back to code points. The cuts are views into the caller's text, which must outlive
 * them.
 */
#include "engine/text/Utf8.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <unicode/ubrk.h>
#include <unicode/utypes.h>
#include <vector>

namespace engine {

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

// The count of leading one bits gives the length. Length 0 marks a byte that cannot start a
// sequence: a stray continuation byte (0x80 to 0xBF) or 0xF8 and above.
Lead lead(unsigned char c) {
    if (c < 0x80)
        return {1, c, 0};
    if ((c & 0xE0) == 0xC0)
        return {2, char32_t(c & 0x1F), 0x80};
    if ((c & 0xF0) == 0xE0)
        return {3, char32_t(c & 0x0F), 0x800};
    if ((c & 0xF8) == 0xF0)
        return {4, char32_t(c & 0x07), 0x10000};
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
        // Stops at the first byte that is not a continuation, leaving it to be read as a lead of
        // its own: E2 82 41 gives one U+FFFD and then 'A'.
        while (taken < l.length && i + size_t(taken) < text.size() &&
               continuation(static_cast<unsigned char>(text[i + size_t(taken)]))) {
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + size_t(taken)]) & 0x3F);
            ++taken;
        }
        // C0 80 has its full length but yields 0, below the minimum of 0x80, so it is refused as
        // overlong.
        bool valid = taken == l.length && cp >= l.minimum && cp <= 0x10FFFF &&
                     !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(valid ? cp : kReplacementCharacter);
        i += size_t(taken);
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Replaced before encoding, so the output is well-formed whatever the input holds.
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

bool isValidUtf8(std::string_view text) {
    std::u32string decoded = decodeUtf8(text);
    // The encoder emits only well-formed bytes, so malformed text cannot come back equal, while a
    // U+FFFD really present in the text survives the trip.
    return encodeUtf8(decoded) == text;
}

namespace {

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

/// Where each character starts, as a reader counts characters (Unicode's extended grapheme
/// clusters, by ICU's rules), in code points, followed by the text's size.
std::vector<std::size_t> characterStarts(std::u32string_view text) {
    std::u16string units;
    std::vector<std::size_t> pointAt; // the code point each UTF-16 unit belongs to
    units.reserve(text.size());
    pointAt.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i] > 0x10FFFF || (text[i] >= 0xD800 && text[i] <= 0xDFFF)
                         ? kReplacementCharacter
                         : text[i];
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction and becomes D83D DE00.
            units.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
            // The first of two entries for a pair, keeping `pointAt` in step with `units`: for
            // 'a', U+1F600, 'b' it ends up as 0, 1, 1, 2, 3.
            pointAt.push_back(i);
        } else {
            units.push_back(char16_t(c));
        }
        pointAt.push_back(i);
    }
    // ICU also reports the end of the text as a boundary, one past the last unit, and this entry
    // gives it an offset.
    pointAt.push_back(text.size());
    std::vector<std::size_t> starts;
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* it = ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(units.data()),
                                   int32_t(units.size()), &status);
    if (U_FAILURE(status)) {
        // Without ICU's data every code point counts, which still bounds what is kept.
        Log::error("text: ICU cannot count characters (", u_errorName(status), ")");
        for (std::size_t i = 0; i <= text.size(); ++i)
            starts.push_back(i);
        return starts;
    }
    for (int32_t b = ubrk_first(it); b != UBRK_DONE; b = ubrk_next(it))
        starts.push_back(pointAt[std::size_t(b)]);
    ubrk_close(it);
    // Callers rely on the list being non-empty and ending with the text's size; for empty text it
    // is just {0}.
    if (starts.empty() || starts.back() != text.size())
        starts.push_back(text.size());
    return starts;
}

} // namespace

std::u32string typedCharacters(std::string_view text) {
    std::u32string out;
    for (char32_t c : decodeUtf8(text))
        if (!isControl(c) && c != kReplacementCharacter)
            out.push_back(c);
    return out;
}

std::size_t characterCount(std::u32string_view text) {
    // One less than the number of boundaries, since the last is the end and starts nothing; empty
    // text gives 0.
    return characterStarts(text).size() - 1;
}

std::u32string_view firstCharacters(std::u32string_view text, std::size_t count) {
    std::vector<std::size_t> starts = characterStarts(text);
    // A count beyond the text is clamped to the final entry, which returns the whole text.
    return text.substr(0, starts[std::min(count, starts.size() - 1)]);
}

std::u32string_view firstCharactersWithin(std::u32string_view text, std::size_t count,
                                          std::size_t maxBytes) {
    std::vector<std::size_t> starts = characterStarts(text);
    std::size_t end = 0, bytes = 0;
    for (std::size_t n = 0; n < count && n + 1 < starts.size(); ++n) {
        std::size_t next = starts[n + 1];
        // Sizes are added a whole character at a time, so accents are never parted from their
        // letter: with 3 bytes allowed, 'a' followed by 'e' and U+0301 reaches 1, then 4, and only
        // 'a' is kept.
        bytes += encodeUtf8(text.substr(starts[n], next - starts[n])).size();
        if (bytes > maxBytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

std::u32string_view withoutLastCharacter(std::u32string_view text) {
    std::vector<std::size_t> starts = characterStarts(text);
    // The entry before the end is where the last character starts: "ab" has {0, 1, 2} and is cut
    // at 1. A single entry means empty text, which stays empty.
    return text.substr(0, starts.size() < 2 ? 0 : starts[starts.size() - 2]);
}

} // namespace engine
