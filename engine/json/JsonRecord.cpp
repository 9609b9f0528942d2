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

/// Members passed over so far; null when a wrong type fails the read.
using Skipped = std::vector<std::string>*;

void fromValue(const json& v, Node node, const std::string& path, Skipped skipped);

void recordFromValue(const json& v, Node node, const std::string& path, Skipped skipped) {
    if (!v.is_object())
        wrongType(path, "an object");
    for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldDesc* f = node.type->field(it.key());
        if (!f)
            continue;
        Node member{f->type, f->address(node.ptr)};
        std::string memberPath = path.empty() ? it.key() : path + "." + it.key();
        if (!skipped) {
            fromValue(it.value(), member, memberPath, skipped);
            continue;
        }
        // A member read half-way (a list with one bad element) goes back to what it held.
        json before = toValue(member);
        try {
            fromValue(it.value(), member, memberPath, skipped);
        } catch (const std::exception& e) {
            fromValue(before, member, memberPath, nullptr);
            skipped->push_back(e.what());
        }
    }
}

// Past int's range a number is an error, or, when members are being salvaged, the nearest int.
int wholeNumber(const json& v, const std::string& path, Skipped skipped) {
    constexpr long long lowest = std::numeric_limits<int>::min();
    constexpr long long highest = std::numeric_limits<int>::max();
    if (!v.is_number_integer())
        wrongType(path, "a whole number");
    long long n =
        v.is_number_unsigned() && v.get<unsigned long long>() > (unsigned long long)highest
            ? highest + 1
            : v.get<long long>();
    if (n >= lowest && n <= highest)
        return static_cast<int>(n);
    if (!skipped)
        wrongType(path, "a whole number in range");
    int nearest = n < lowest ? int(lowest) : int(highest);
    skipped->push_back("member '" + path + "' is beyond the range of a whole number; " +
                       std::to_string(nearest) + " is read");
    return nearest;
}

void fromValue(const json& v, Node node, const std::string& path, Skipped skipped) {
    switch (node.type->kind) {
    case TypeDesc::Kind::Bool:
        if (!v.is_boolean())
            wrongType(path, "true or false");
        *static_cast<bool*>(node.ptr) = v.get<bool>();
        return;
    case TypeDesc::Kind::Int:
        *static_cast<int*>(node.ptr) = wholeNumber(v, path, skipped);
        return;
    case TypeDesc::Kind::Float:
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
        node.type->resize(node.ptr, v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            fromValue(v[i], {node.type->element, node.type->at(node.ptr, i)},
                      path + "[" + std::to_string(i) + "]", nullptr);
        return;
    case TypeDesc::Kind::Record:
        recordFromValue(v, node, path, skipped);
        return;
    case TypeDesc::Kind::Pointer: {
        Node target = node.type->deref(node.ptr);
        if (target && !v.is_null())
            fromValue(v, target, path, skipped);
        return;
    }
    }
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

std::string writeJson(Node record) {
    // A string that is not UTF-8 is written with U+FFFD in place of its bad bytes, rather than
    // failing the whole write.
    return toValue(record).dump(-1, ' ', false, json::error_handler_t::replace);
}

JsonReadResult readJson(const std::string& text, Node record, const JsonReadOptions& options) {
    if (blank(text))
        return {JsonReadResult::Status::NoRecord, {}, {}, {}};
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        return {JsonReadResult::Status::Error, "the text is not valid JSON", {}, {}};
    if (parsed.is_null())
        return {JsonReadResult::Status::NoRecord, {}, {}, {}};
    if (!parsed.is_object())
        return {JsonReadResult::Status::Error, "the JSON text is not an object", {}, {}};
    // A read that fails half-way puts back what the record held before it.
    json saved = toValue(record);
    JsonReadResult result{JsonReadResult::Status::Record, {}, {}, {}};
    try {
        recordFromValue(parsed, record, "", options.skipWrongTypes ? &result.skipped : nullptr);
    } catch (const std::exception& e) {
        recordFromValue(saved, record, "", nullptr);
        return {JsonReadResult::Status::Error, e.what(), {}, {}};
    }
    for (const FieldDesc* f : record.type->allFields())
        if (!parsed.contains(f->name))
            result.missing.push_back(f->name);
    return result;
}

} // namespace engine
