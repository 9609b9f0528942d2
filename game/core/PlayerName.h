#pragma once

#include <string>
#include <string_view>

/// What a player's name may hold: at most `kMaxCharacters` characters as a reader counts them
/// (a letter with its accents is one), no control characters, well-formed UTF-8 only.
namespace player_name {

inline constexpr int kMaxCharacters = 20;

/// `name` with malformed bytes and control characters dropped, cut to `kMaxCharacters`.
std::string clean(std::string_view name);

} // namespace player_name
