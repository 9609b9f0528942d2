#pragma once

#include <string>
#include <string_view>

namespace frontend {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes UTF-8; each malformed, overlong or surrogate sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace frontend
