#pragma once

#include "engine/core/Reflect.h"
#include "engine/script/FieldPath.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class World;

/// A value written in a script: a literal, or a field path whose current value is used.
struct Operand {
    Value literal;
    std::optional<FieldPath> path;

    Value resolve(World& world) const;
    /// The value as written, for messages.
    std::string text() const;
};

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

std::optional<CompareOp> parseCompareOp(std::string_view text);
const char* compareOpText(CompareOp op);

/// Compares as the script's conditions do: numbers numerically within a relative 1e-6 (a
/// string that holds a number counts as one next to a number), true/false only for equality,
/// everything else as text. Throws ScriptError for an order asked of values that have none.
bool compareValues(const Value& actual, CompareOp op, const Value& expected);

/// A number written in a script: digits with an optional sign, point and exponent.
std::optional<double> parseNumber(std::string_view text);
/// A number, or a string that holds one.
std::optional<double> numberIn(const Value& value);

/// A value for a message: strings quoted, numbers in their shortest form, null for nothing.
std::string describeValue(const Value& value);

} // namespace engine
