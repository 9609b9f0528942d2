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

/// Characters as a reader counts them. This approximates grapheme clusters: a combining mark,
/// a joiner, a variation selector or a skin-tone modifier belongs to the character before it,
/// and a character joined by U+200D belongs to the one before the joiner.
std::size_t characterCount(std::u32string_view text);
/// The code points of the first `count` characters, counted as `characterCount` does.
std::u32string_view firstCharacters(std::u32string_view text, std::size_t count);
/// `text` without its last character, counted as `characterCount` does.
std::u32string_view withoutLastCharacter(std::u32string_view text);

} // namespace engine
