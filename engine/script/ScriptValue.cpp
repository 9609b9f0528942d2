/*
 * Reads numbers and comparison signs, resolves operands and decides how two values compare.
 * `compareValues` tries numbers first, then refuses an order for values that have none, and last
 * compares truth values or texts. The script parser uses the same `parseNumber`, so a text counts
 * as a number by one rule in both places.
 */
#include "engine/script/ScriptValue.h"

#include "engine/log/Journal.h"
#include "engine/script/ScriptError.h"
#include "engine/text/DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr double kTolerance = 1e-6;

bool isNull(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}

bool numericEqual(double a, double b) {
    // The scale is at least 1, so the tolerance is absolute for small numbers and relative for
    // large ones. 0 and 0.0000005 are equal, and so are 1000000 and 1000000.5, where about 1.0 is
    // allowed.
    return std::abs(a - b) <= kTolerance * std::max({1.0, std::abs(a), std::abs(b)});
}

// The tolerance applies to the orders too, so for finite numbers exactly one of `<`, `==` and `>`
// holds. 1 < 1.0000001 is false here, while 1 <= 1.0000001 is true.
bool compareNumbers(double a, CompareOp op, double b) {
    bool equal = numericEqual(a, b);
    switch (op) {
    case CompareOp::Equal:
        return equal;
    case CompareOp::NotEqual:
        return !equal;
    case CompareOp::Less:
        return a < b && !equal;
    case CompareOp::LessEqual:
        return a < b || equal;
    case CompareOp::Greater:
        return a > b && !equal;
    case CompareOp::GreaterEqual:
        return a > b || equal;
    }
    return false;
}

template <class T>
bool compareOrdered(const T& a, CompareOp op, const T& b) {
    switch (op) {
    case CompareOp::Equal:
        return a == b;
    case CompareOp::NotEqual:
        return a != b;
    case CompareOp::Less:
        return a < b;
    case CompareOp::LessEqual:
        return a <= b;
    case CompareOp::Greater:
        return a > b;
    case CompareOp::GreaterEqual:
        return a >= b;
    }
    return false;
}

bool isOrdering(CompareOp op) {
    return op != CompareOp::Equal && op != CompareOp::NotEqual;
}

} // namespace

// A path is read anew at each call, so the same operand can give different values as the game
// runs.
Value Operand::resolve(World& world) const {
    return path ? path->resolve(world).read() : literal;
}

// For a path this is the path itself, not the value it leads to.
std::string Operand::text() const {
    return path ? path->text() : describeValue(literal);
}

std::optional<CompareOp> parseCompareOp(std::string_view text) {
    if (text == "==")
        return CompareOp::Equal;
    if (text == "!=")
        return CompareOp::NotEqual;
    if (text == "<")
        return CompareOp::Less;
    if (text == "<=")
        return CompareOp::LessEqual;
    if (text == ">")
        return CompareOp::Greater;
    if (text == ">=")
        return CompareOp::GreaterEqual;
    return std::nullopt;
}

const char* compareOpText(CompareOp op) {
    switch (op) {
    case CompareOp::Equal:
        return "==";
    case CompareOp::NotEqual:
        return "!=";
    case CompareOp::Less:
        return "<";
    case CompareOp::LessEqual:
        return "<=";
    case CompareOp::Greater:
        return ">";
    case CompareOp::GreaterEqual:
        return ">=";
    }
    return "?";
}

std::optional<double> parseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // from_chars also takes "inf" and "nan"; a script number starts with a digit or a point.
    std::string_view body = text.front() == '-' ? text.substr(1) : text;
    // `body` is the text after a minus sign, so a lone `-` and `-inf` are turned away here as
    // well.
    if (body.empty() ||
        !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.'))
        return std::nullopt;
    double value = 0;
    auto [end, ec] = readDecimal(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: `12px` is no number and can remain a word. Values too large
    // for a double are refused too.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> numberIn(const Value& value) {
    if (std::holds_alternative<double>(value))
        return std::get<double>(value);
    if (std::holds_alternative<std::string>(value))
        return parseNumber(std::get<std::string>(value));
    return std::nullopt;
}

// Numbers are tried only when at least one side is a real number. The string "5.0" equals the
// number 5, but the strings "5.0" and "5" differ, and "10" comes before "9" as text.
bool compareValues(const Value& actual, CompareOp op, const Value& expected) {
    bool oneIsNumber =
        std::holds_alternative<double>(actual) || std::holds_alternative<double>(expected);
    if (oneIsNumber)
        if (std::optional<double> a = numberIn(actual), b = numberIn(expected); a && b)
            return compareNumbers(*a, op, *b);
    bool ordering = isOrdering(op);
    // `oneIsNumber` still being true here means the other side held no number. An order such as 5
    // < "abc" therefore throws, while 5 == "abc" goes on to compare the texts.
    if (ordering &&
        (std::holds_alternative<bool>(actual) || std::holds_alternative<bool>(expected) ||
         isNull(actual) || isNull(expected) || oneIsNumber))
        throw ScriptError(describeValue(actual) + " and " + describeValue(expected) +
                          " cannot be put in order");
    if (std::holds_alternative<bool>(actual) && std::holds_alternative<bool>(expected))
        return compareOrdered(std::get<bool>(actual), op, std::get<bool>(expected));
    // Equality between unlike kinds, such as a truth value and a string, is settled here by their
    // texts.
    return compareOrdered(toText(actual), op, toText(expected));
}

// The quotes let a message tell the string "5" from the number 5.
std::string describeValue(const Value& value) {
    if (std::holds_alternative<std::string>(value))
        return Journal::quote(std::get<std::string>(value));
    return toText(value);
}

} // namespace engine
