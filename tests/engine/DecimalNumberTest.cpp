/*
 * Checks that readDecimal keeps the contract of std::from_chars for double and float: the error
 * code, the end pointer and the value left behind on failure.
 */
#include "engine/text/DecimalNumber.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace engine {
namespace {

struct Case {
    const char* text;
    std::errc error;
    std::size_t used; // characters read
    double value;     // when read; the untouched start value (7) otherwise
};

void check(const Case& c, double value, std::from_chars_result r) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(r.ec, c.error);
    EXPECT_EQ(static_cast<std::size_t>(r.ptr - c.text), c.used);
    // NaN compares unequal even to itself, so a NaN row is tested with isnan and the others by
    // exact equality.
    if (std::isnan(c.value))
        EXPECT_TRUE(std::isnan(value));
    else
        EXPECT_EQ(value, c.value);
}

// The rules of std::from_chars, which the C++ library of a phone build lacks for decimals.
TEST(DecimalNumber, ReadsAsFromCharsDoes) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr std::errc ok{}, bad = std::errc::invalid_argument,
                              range = std::errc::result_out_of_range;
    // In "-2.5e3x" reading stops at the x after 6 characters with -2500, while "1e999" consumes
    // all 5, reports the range error and leaves 7 in place.
    const Case cases[] = {
        {"3", ok, 1, 3},      {"0.1", ok, 3, 0.1},         {"-2.5e3x", ok, 6, -2500},
        {".5", ok, 2, 0.5},   {"12abc", ok, 2, 12},        {"0x1A", ok, 1, 0},
        {"inf", ok, 3, kInf}, {"-infinity", ok, 9, -kInf}, {"nan", ok, 3, std::nan("")},
        {" 1", bad, 0, 7},    {"+1", bad, 0, 7},           {"", bad, 0, 7},
        {"-", bad, 0, 7},     {"e5", bad, 0, 7},           {"1e999", range, 5, 7},
    };
    for (const Case& c : cases) {
        double value = 7;
        std::from_chars_result r = readDecimal(c.text, c.text + std::strlen(c.text), value);
        check(c, value, r);
    }
}

TEST(DecimalNumber, ReadsFloatsToTheNearestFloat) {
    const char text[] = "0.1";
    float value = 0;
    EXPECT_EQ(readDecimal(text, text + 3, value).ec, std::errc{});
    EXPECT_EQ(value, 0.1f);
    // 1e39 fits a double but is above the float maximum of about 3.4e38, so the range has to be
    // judged for the target type.
    const char huge[] = "1e39";
    value = 7;
    EXPECT_EQ(readDecimal(huge, huge + 4, value).ec, std::errc::result_out_of_range);
    EXPECT_EQ(value, 7);
}

} // namespace
} // namespace engine
