#pragma once

#include <charconv>

namespace engine {

/// Reads a decimal floating-point number at the start of [first, last) as `std::from_chars` does:
/// no leading space or '+', hexadecimal not taken ("0x1" reads 0), '.' the point whatever the
/// locale, "inf" and "nan" accepted, and a number out of range leaves `value` as it was and says
/// so. The C++ library a phone build uses (LLVM's libc++ before version 20, the NDK's) has no
/// floating-point `from_chars`, so every reader of a decimal number goes through these.
std::from_chars_result readDecimal(const char* first, const char* last, double& value);
std::from_chars_result readDecimal(const char* first, const char* last, float& value);

} // namespace engine
