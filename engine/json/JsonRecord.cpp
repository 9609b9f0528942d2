/*
 * Converts reflected records to and from JSON by walking their type descriptors, so no record
 * needs code of its own. For writing, toValue and recordToValue call each other down the tree to
 * build a JSON value, which is then dumped as text. For reading, fromValue and recordFromValue
 * mirror that walk and store straight into the record's memory. A mismatch is thrown as an
 * exception that carries the member's path; readJson catches it, restores the record from a
 * snapshot and returns an error result.
 */
#include "engine/json/JsonRecord.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {

using json = nlohmann::ordered_json;

json toValue(Node node);

json recordToValue(Node node) {
    json out = json::object();
    // ordered_json keeps insertion order, so the order of allFields() is the order of the members
    // in the text.
    for (const FieldDesc* f : node.type->allFields())
        out[f->name] = toValue({f->type, f->address(node.ptr)});
    return out;
}

json toValue(Node node) {
    switch (node.type->kind) {
    case TypeDesc::Kind::Bool:
        return *static_cast<bool*>(node.ptr);
    case TypeDesc::Kind::Int:
        return *static_cast<int*>(node.ptr);
    case TypeDesc::Kind::Float:
        return *static_cast<float*>(node.ptr);
    case TypeDesc::Kind::String:
        return *static_cast<std::string*>(node.ptr);
    case TypeDesc::Kind::OptString: {
        auto& s = *static_cast<std::optional<std::string>*>(node.ptr);
        // Null keeps an unset string apart from an empty one, and fromValue turns it back into
        // unset.
        return s ? json(*s) : json(nullptr);
    }
    case TypeDesc::Kind::List: {
        json arr = json::array();
        for (std::size_t i = 0, n = node.type->size(node.ptr); i < n; ++i)
            arr.push_back(toValue({node.type->element, node.type->at(node.ptr, i)}));
        return arr;
    }
    case TypeDesc::Kind::Record:
        return recordToValue(node);
    // The target's value is written in place, with no trace of the pointer. Pointers must not form
    // a cycle, as the recursion does not track the nodes it has visited.
    case TypeDesc::Kind::Pointer: {
        Node target = node.type->deref(node.ptr);
        return target ? toValue(target) : json(nullptr);
    }
    }
    return nullptr;
}

[[noreturn]] void wrongType(const std::string& path, const char* expected) {
    throw std::runtime_error("member '" + path + "' is not " + expected);
}

void fromValue(const json& v, Node node, const std::string& path);

void recordFromValue(const json& v, Node node, const std::string& path) {
    if (!v.is_object())
        wrongType(path, "an object");
    // Looping over the JSON members, not the fields, is what skips unknown names and leaves absent
    // fields untouched. Paths grow on the way down, so a bad value may be reported as
    // items[2].name.
    for (auto it = v.begin(); it != v.end(); ++it)
        if (const FieldDesc* f = node.type->field(it.key()))
            fromValue(it.value(), {f->type, f->address(node.ptr)},
                      path.empty() ? it.key() : path + "." + it.key());
}

int wholeNumber(const json& v, const std::string& path) {
    if (v.is_number_integer()) {
        // Compared as long long before narrowing, so 2147483648 is refused instead of wrapping to
        // a negative int. A number written as 3.0 parses as floating point and is refused too.
        auto n = v.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            wrongType(path, "a whole number in range");
        return static_cast<int>(n);
    }
    if (v.is_number_unsigned())
        wrongType(path, "a whole number in range");
    wrongType(path, "a whole number");
}

void fromValue(const json& v, Node node, const std::string& path) {
    switch (node.type->kind) {
    case TypeDesc::Kind::Bool:
        if (!v.is_boolean())
            wrongType(path, "true or false");
        *static_cast<bool*>(node.ptr) = v.get<bool>();
        return;
    case TypeDesc::Kind::Int:
        *static_cast<int*>(node.ptr) = wholeNumber(v, path);
        return;
    case TypeDesc::Kind::Float:
        // Integers pass this check as well, so 3 is accepted for a float field.
        if (!v.is_number())
            wrongType(path, "a number");
        *static_cast<float*>(node.ptr) = v.get<float>();
        return;
    case TypeDesc::Kind::String:
        if (!v.is_string())
            wrongType(path, "a string");
        *static_cast<std::string*>(node.ptr) = v.get<std::string>();
        return;
    case TypeDesc::Kind::OptString:
        if (v.is_null())
            static_cast<std::optional<std::string>*>(node.ptr)->reset();
        else if (v.is_string())
            *static_cast<std::optional<std::string>*>(node.ptr) = v.get<std::string>();
        else
            wrongType(path, "a string or null");
        return;
    case TypeDesc::Kind::List:
        if (!v.is_array())
            wrongType(path, "an array");
        // Resized before the loop, so that each at() address is taken from the list at its final
        // length.
        node.type->resize(node.ptr, v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            fromValue(v[i], {node.type->element, node.type->at(node.ptr, i)},
                      path + "[" + std::to_string(i) + "]");
        return;
    case TypeDesc::Kind::Record:
        recordFromValue(v, node, path);
        return;
    // Reads into the object already pointed to and never creates or detaches one. With a null
    // pointer or a JSON null the member is passed over without an error.
    case TypeDesc::Kind::Pointer: {
        Node target = node.type->deref(node.ptr);
        if (target && !v.is_null())
            fromValue(v, target, path);
        return;
    }
    }
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

std::string writeJson(Node record) {
    // dump() throws if a string is not valid UTF-8, and that exception reaches the caller.
    return toValue(record).dump();
}

JsonReadResult readJson(const std::string& text, Node record) {
    // Must come before parsing, since the parser treats blank text as invalid and the result would
    // be Error instead of NoRecord.
    if (blank(text))
        return {JsonReadResult::Status::NoRecord, {}};
    // The false turns parser exceptions off; a syntax error comes back as a discarded value.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        return {JsonReadResult::Status::Error, "the text is not valid JSON"};
    if (parsed.is_null())
        return {JsonReadResult::Status::NoRecord, {}};
    if (!parsed.is_object())
        return {JsonReadResult::Status::Error, "the JSON text is not an object"};
    // A read that fails half-way puts back what the record held before it.
    json saved = toValue(record);
    try {
        recordFromValue(parsed, record, "");
    } catch (const std::exception& e) {
        // The snapshot has a member for each field in allFields(), so this pass also covers fields
        // that the failed read did not reach.
        recordFromValue(saved, record, "");
        return {JsonReadResult::Status::Error, e.what()};
    }
    return {JsonReadResult::Status::Record, {}};
}

} // namespace engine
