/*
 * Reads decimal numbers by handing the text to the C library's `strtod_l` and `strtof_l` under a
 * fixed "C" locale. Both overloads share one template, which first turns away starts that the C
 * functions take and `from_chars` does not, then converts their end pointer and `errno` into a
 * `from_chars_result`.
 */
#include "engine/text/DecimalNumber.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <system_error>

namespace engine {

namespace {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Where a number from_chars would read may start, after the optional minus.
bool startsNumber(const char* p, const char* last) {
    // Checking the first character keeps out the leading spaces and '+' that strtod would skip;
    // after the minus it also refuses "-+1" and "--1".
    if (p == last)
        return false;
    char c = *p;
    return isDigit(c) || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
}

template <typename T, typename Parse>
std::from_chars_result read(const char* first, const char* last, T& value, Parse parse) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (!startsNumber(digits, last))
        return {first, std::errc::invalid_argument};
    // strtod would read "0x..." as hexadecimal; from_chars reads the 0 and stops.
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        // "-0x1F" gives -0.0 and stops at the 'x'.
        value = digits == first ? T(0) : -T(0);
        return {digits + 1, std::errc{}};
    }
    std::string text(first, last); // strtod needs the terminating null
    char* end = nullptr;
    // A successful parse leaves errno alone, so an old ERANGE would be taken for this number's.
    errno = 0;
    T parsed = parse(text.c_str(), &end, cLocale());
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    // The end pointer lies in the copy, so its offset is carried back: "1.5em" stops at `first +
    // 3`.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE)
        return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc{}};
}

} // namespace

std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
    return read(first, last, value, strtod_l);
}

std::from_chars_result readDecimal(const char* first, const char* last, float& value) {
    return read(first, last, value, strtof_l);
}

} // namespace engine
