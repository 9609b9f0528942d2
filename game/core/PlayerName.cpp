/*
 * Drops unwanted characters first, so they use up none of the two limits applied afterwards.
 */
#include "game/core/PlayerName.h"

#include "engine/text/Utf8.h"

namespace player_name {

std::string clean(std::string_view name) {
    std::u32string chars = engine::typedCharacters(name);
    return engine::encodeUtf8(engine::firstCharactersWithin(chars, kMaxCharacters, kMaxBytes));
}

} // namespace player_name
