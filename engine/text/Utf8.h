#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes UTF-8; each malformed, overlong or surrogate sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// True when `text` is well-formed UTF-8 throughout.
bool isValidUtf8(std::string_view text);

/// Text fit for a one-line entry: malformed UTF-8 (and U+FFFD, which stands for it) and control
/// characters (C0, DEL, C1, line and paragraph separators) are dropped.
std::u32string typedCharacters(std::string_view text);

/// Characters as a reader counts them: Unicode's extended grapheme clusters (a letter with its
/// accents, an emoji sequence joined by U+200D, a Hangul syllable of jamo), by ICU's rules.
std::size_t characterCount(std::u32string_view text);
/// The code points of the first `count` characters, counted as `characterCount` does.
std::u32string_view firstCharacters(std::u32string_view text, std::size_t count);
/// As `firstCharacters`, but only as many whole characters as fit in `maxBytes` of UTF-8.
std::u32string_view firstCharactersWithin(std::u32string_view text, std::size_t count,
                                          std::size_t maxBytes);
/// `text` without its last character, counted as `characterCount` does.
std::u32string_view withoutLastCharacter(std::u32string_view text);

} // namespace engine
