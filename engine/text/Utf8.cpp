#include "engine/text/Utf8.h"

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
        while (taken < l.length && i + size_t(taken) < text.size() &&
               continuation(static_cast<unsigned char>(text[i + size_t(taken)]))) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + size_t(taken)]) & 0x3F);
            ++taken;
        }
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
    return encodeUtf8(decoded) == text;
}

namespace {

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

constexpr char32_t kJoiner = 0x200D;

// Marks and modifiers drawn on or beside the character before them. A few blocks stand for the
// whole Unicode property: the common combining blocks, the Indic and South-East Asian vowel
// signs, the Hangul jamo that follow a leading one, variation selectors and skin tones.
bool extendsPrevious(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kRanges[] = {
        {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x0610, 0x061A},
        {0x064B, 0x065F},   {0x0900, 0x0903},   {0x093A, 0x094F}, {0x0951, 0x0957},
        {0x0962, 0x0963},   {0x0981, 0x0983},   {0x09BC, 0x09D7}, {0x0E31, 0x0E31},
        {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x1160, 0x11FF}, {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF},   {0x200C, 0x200D},   {0x20D0, 0x20FF}, {0x302A, 0x302F},
        {0x3099, 0x309A},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF},
        {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
    };
    for (const Range& r : kRanges)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

// Where the character after the one starting at `i` starts.
std::size_t nextCharacter(std::u32string_view text, std::size_t i) {
    bool joined = false;
    for (++i; i < text.size(); ++i) {
        if (extendsPrevious(text[i]))
            joined = text[i] == kJoiner;
        else if (joined)
            joined = false;
        else
            break;
    }
    return i;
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
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i = nextCharacter(text, i))
        ++count;
    return count;
}

std::u32string_view firstCharacters(std::u32string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < text.size(); ++n)
        end = nextCharacter(text, end);
    return text.substr(0, end);
}

std::u32string_view withoutLastCharacter(std::u32string_view text) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i = nextCharacter(text, i))
        last = i;
    return text.substr(0, last);
}

} // namespace engine
