#pragma once

#include <string>
#include <string_view>

/// What a player's name may hold: at most `kMaxCharacters` characters as a reader counts them
/// (a letter with its accents is one) in at most `kMaxBytes` bytes, no control characters,
/// well-formed UTF-8 only.
namespace player_name {

inline constexpr int kMaxCharacters = 20;
/// Room for 20 characters of any script, Indic syllables of several code points included, but
/// not for a letter stacked with hundreds of accents.
inline constexpr int kMaxBytes = 160;

/// `name` with malformed bytes and control characters dropped, cut to whole characters within
/// `kMaxCharacters` and `kMaxBytes`.
std::string clean(std::string_view name);

} // namespace player_name
