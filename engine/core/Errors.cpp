/*
 * Converts a complete string to an int, throwing FormatError for anything else.
 */
#include "engine/core/Errors.h"

#include <charconv>

namespace engine {

int parseInt(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus sign but not a plus.
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Overflow sets ec; "12a" stops short of end.
    if (ec != std::errc() || ptr != end || begin == end)
        throw FormatError(text);
    return value;
}

} // namespace engine
