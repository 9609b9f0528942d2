/*
 * Converts between loosely typed values and typed memory, and looks up members in class tables. A
 * caller finds a field or operation by name, turns it into a Node, follows any pointers, then
 * reads or writes the scalar there. Writes go through the same conversions that operation
 * arguments use, so text, numbers and bools turn into each other by one set of rules. The tables
 * for Flag, the vectors and Color are also built here.
 */
#include "engine/core/Reflect.h"

#include "engine/text/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

std::string toText(const Value& value) {
    if (std::holds_alternative<bool>(value))
        return std::get<bool>(value) ? "true" : "false";
    if (std::holds_alternative<double>(value)) {
        double d = std::get<double>(value);
        // Whole numbers print without a point or exponent, so 3.0 gives "3". The bound keeps the
        // cast within long long.
        if (std::isfinite(d) && d == std::round(d) && std::abs(d) < 1e15)
            return std::to_string(static_cast<long long>(d));
        char buffer[32];
        // Narrowing to float first gives the shortest text that reads back as that float: 0.1f
        // widened to double prints "0.1", not its long double expansion.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(d));
        return ec == std::errc() ? std::string(buffer, end) : std::to_string(d);
    }
    if (std::holds_alternative<std::string>(value))
        return std::get<std::string>(value);
    return "null";
}

double valueAsNumber(const Value& v) {
    if (std::holds_alternative<double>(v))
        return std::get<double>(v);
    if (std::holds_alternative<bool>(v))
        return std::get<bool>(v) ? 1 : 0;
    if (std::holds_alternative<std::string>(v)) {
        const std::string& s = std::get<std::string>(v);
        double d = 0;
        auto [ptr, ec] = readDecimal(s.data(), s.data() + s.size(), d);
        // The whole text must be used up, so "12abc" throws instead of passing as 12.
        if (ec != std::errc() || ptr != s.data() + s.size())
            throw FormatError(s);
        return d;
    }
    return 0;
}

bool valueAsBool(const Value& v) {
    if (std::holds_alternative<bool>(v))
        return std::get<bool>(v);
    if (std::holds_alternative<double>(v))
        return std::get<double>(v) != 0;
    // Just the exact text "true" counts: "1" is false, though the number 1 is true.
    if (std::holds_alternative<std::string>(v))
        return std::get<std::string>(v) == "true";
    return false;
}

const FieldDesc* TypeDesc::field(std::string_view fieldName) const {
    // Searches from the class itself up to its bases, so a derived field hides a base field of the
    // same name.
    for (const TypeDesc* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == fieldName)
                return &f;
    return nullptr;
}

std::vector<const FieldDesc*> TypeDesc::allFields() const {
    std::vector<const FieldDesc*> out;
    if (base)
        out = base->allFields();
    // Names are not merged: a field registered in both base and derived class is listed twice.
    for (const auto& f : fields)
        out.push_back(&f);
    return out;
}

const OpDesc* TypeDesc::op(std::string_view opName) const {
    for (const TypeDesc* t = this; t; t = t->base)
        for (const auto& o : t->ops)
            if (o.name == opName)
                return &o;
    return nullptr;
}

Node follow(Node node) {
    // A pointer may lead to another pointer, hence the loop. An empty or dead one yields an empty
    // node, which ends it.
    while (node && node.type->kind == TypeDesc::Kind::Pointer)
        node = node.type->deref(node.ptr);
    return node;
}

Value readValue(Node node) {
    if (!node)
        return {};
    switch (node.type->kind) {
    case TypeDesc::Kind::Bool:
        return *static_cast<bool*>(node.ptr);
    case TypeDesc::Kind::Int:
        return static_cast<double>(*static_cast<int*>(node.ptr));
    case TypeDesc::Kind::Float:
        return static_cast<double>(*static_cast<float*>(node.ptr));
    case TypeDesc::Kind::String:
        return *static_cast<std::string*>(node.ptr);
    case TypeDesc::Kind::OptString: {
        auto& s = *static_cast<std::optional<std::string>*>(node.ptr);
        return s ? Value{*s} : Value{};
    }
    // Lists, records and pointers have no scalar value, so they read the same as an empty node.
    default:
        return {};
    }
}

bool writeValue(Node node, const Value& value) {
    if (!node)
        return false;
    switch (node.type->kind) {
    case TypeDesc::Kind::Bool:
        *static_cast<bool*>(node.ptr) = valueAsBool(value);
        return true;
    // The cast drops the fraction: 2.9 is stored as 2 and -2.9 as -2.
    case TypeDesc::Kind::Int:
        *static_cast<int*>(node.ptr) = static_cast<int>(valueAsNumber(value));
        return true;
    case TypeDesc::Kind::Float:
        *static_cast<float*>(node.ptr) = static_cast<float>(valueAsNumber(value));
        return true;
    case TypeDesc::Kind::String:
        *static_cast<std::string*>(node.ptr) = toText(value);
        return true;
    case TypeDesc::Kind::OptString: {
        auto& s = *static_cast<std::optional<std::string>*>(node.ptr);
        // An empty value clears the optional; toText would have stored the word "null".
        if (std::holds_alternative<std::monostate>(value))
            s.reset();
        else
            s = toText(value);
        return true;
    }
    // Pointers are not followed here, so the caller must call follow first to write to a target.
    default:
        return false;
    }
}

// The generic version would make this class a Record. As a Bool it is read and written through a
// bool pointer, which works because value is Flag's first and sole member.
template <>
TypeDesc detail::makeType<Flag>() {
    TypeDesc d{};
    d.kind = TypeDesc::Kind::Bool;
    d.name = "bool";
    return d;
}

// The generic version needs a kTypeName and reflect in the type itself; here the table is filled
// from outside.
template <>
TypeDesc detail::makeType<Vec2>() {
    TypeDesc d{};
    d.kind = TypeDesc::Kind::Record;
    d.name = "Vec2";
    TypeBuilder<Vec2>(d).field("x", &Vec2::x).field("y", &Vec2::y);
    return d;
}

template <>
TypeDesc detail::makeType<Vec3>() {
    TypeDesc d{};
    d.kind = TypeDesc::Kind::Record;
    d.name = "Vec3";
    TypeBuilder<Vec3>(d).field("x", &Vec3::x).field("y", &Vec3::y).field("z", &Vec3::z);
    return d;
}

template <>
TypeDesc detail::makeType<Color>() {
    TypeDesc d{};
    d.kind = TypeDesc::Kind::Record;
    d.name = "Color";
    TypeBuilder<Color>(d)
        .field("r", &Color::r)
        .field("g", &Color::g)
        .field("b", &Color::b)
        .field("a", &Color::a);
    return d;
}

} // namespace engine
