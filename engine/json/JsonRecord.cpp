/*
 * Turns reflected records into JSON and back by walking their type descriptions. Writing builds a
 * JSON value recursively and dumps it; reading parses the text and lets a Reader match members to
 * fields and store the values in place. The same conversion to JSON also serves as a backup: the
 * current contents are taken as a JSON value before a read that may fail, and a strict Reader puts
 * them back on error. Wrong types travel as WrongType exceptions, caught per member when salvaging
 * and otherwise in readJson, which turns them into an Error result.
 */
#include "engine/json/JsonRecord.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {

using json = nlohmann::ordered_json;

// Declared ahead because records and values convert each other recursively.
json toValue(Node node);

json recordToValue(Node node) {
    // Starts as an object, so a record without fields becomes {} and not null.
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
        // An unset string becomes null, which keeps it apart from an empty one when read back.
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
        // The object pointed to is written in place, as if it were the field itself.
        Node target = node.type->deref(node.ptr);
        return target ? toValue(target) : json(nullptr);
    }
    }
    return nullptr;
}

/// A member whose value does not fit its field.
struct WrongType : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void wrongType(const std::string& path, const char* expected) {
    throw WrongType("member '" + path + "' is not " + expected);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form of std::equal also rejects different lengths. The characters are
    // taken as unsigned because tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

/// Writes parsed JSON values into reflected nodes under one set of options. Members passed
/// over while salvaging are named in `skipped`.
class Reader {
public:
    // The list behind `skipped` must outlive the Reader, which only keeps the pointer.
    explicit Reader(JsonReadOptions options, std::vector<std::string>* skipped = nullptr)
        : options_(options), skipped_(skipped) {}

    // Walks the object's members rather than the record's fields, so unknown members fall through
    // and fields without a member are not touched. If two members match one field under anyCase,
    // the later one in the text wins. Paths grow on the way down, as in "items[2].name".
    void record(const json& v, Node node, const std::string& path) const {
        if (!v.is_object())
            wrongType(path, "an object");
        for (auto it = v.begin(); it != v.end(); ++it)
            if (const FieldDesc* f = field(*node.type, it.key()))
                member(it.value(), {f->type, f->address(node.ptr)},
                       path.empty() ? it.key() : path + "." + it.key());
    }

    // Scalars are checked before they are stored, so a wrong one leaves its field as it was; lists
    // and records may be partly written when an error is thrown.
    void value(const json& v, Node node, const std::string& path) const {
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
            // Resized before the loop so that each index has an element to write into; a shorter
            // array also shortens the list.
            node.type->resize(node.ptr, v.size());
            for (std::size_t i = 0; i < v.size(); ++i)
                value(v[i], {node.type->element, node.type->at(node.ptr, i)},
                      path + "[" + std::to_string(i) + "]");
            return;
        case TypeDesc::Kind::Record:
            record(v, node, path);
            return;
        case TypeDesc::Kind::Pointer: {
            // Fills the object already pointed to and never creates or detaches one; with no
            // target, or a null member, nothing changes.
            Node target = node.type->deref(node.ptr);
            if (target && !v.is_null())
                value(v, target, path);
            return;
        }
        }
    }

    /// The record's fields that the object has no member for.
    std::vector<std::string> missing(const json& v, const TypeDesc& type) const {
        // Uses the same name matching as reading, so under anyCase "rewarded" counts for
        // `Rewarded`. Nested records are not looked into.
        std::vector<std::string> names;
        for (const FieldDesc* f : type.allFields()) {
            bool found = false;
            for (auto it = v.begin(); it != v.end() && !found; ++it)
                found = field(type, it.key()) == f;
            if (!found)
                names.push_back(f->name);
        }
        return names;
    }

private:
    const FieldDesc* field(const TypeDesc& type, const std::string& name) const {
        // An exact match goes first, so a field differing only in case cannot take a member that
        // has its own field.
        if (const FieldDesc* exact = type.field(name))
            return exact;
        if (!options_.anyCase)
            return nullptr;
        for (const FieldDesc* f : type.allFields())
            if (sameIgnoringCase(f->name, name))
                return f;
        return nullptr;
    }

    // Past int's range a number is an error, or, when members are salvaged, the nearest int.
    int wholeNumber(const json& v, const std::string& path) const {
        // Held as long long so that highest + 1 below does not overflow.
        constexpr long long lowest = std::numeric_limits<int>::min();
        constexpr long long highest = std::numeric_limits<int>::max();
        if (!v.is_number_integer())
            wrongType(path, "a whole number");
        // A number past long long's range would wrap when converted: 18446744073709551615 would
        // turn into -1 and pass as in range. Unsigned values above int's maximum therefore become
        // 2147483648, which the range check catches.
        long long n = v.is_number_unsigned() &&
                              v.get<unsigned long long>() > static_cast<unsigned long long>(highest)
                          ? highest + 1
                          : v.get<long long>();
        if (n >= lowest && n <= highest)
            return static_cast<int>(n);
        if (!salvaging())
            wrongType(path, "a whole number in range");
        // 3000000000 reads as 2147483647, and -3000000000 as -2147483648.
        int nearest = static_cast<int>(n < lowest ? lowest : highest);
        skipped_->push_back("member '" + path + "' is beyond the range of a whole number; " +
                            std::to_string(nearest) + " is read");
        return nearest;
    }

    // Needs the list as well as the option, since wholeNumber writes its note through the pointer
    // without another check.
    bool salvaging() const { return options_.skipWrongTypes && skipped_; }

    // Each member of a nested record comes through here, so when salvaging only the innermost
    // wrong member is given up and its siblings are still read. Plain list elements do not, so one
    // wrong element gives up the whole list.
    void member(const json& v, Node node, const std::string& path) const {
        if (!options_.skipWrongTypes) {
            value(v, node, path);
            return;
        }
        // A list can fail half-way through; the field then gets back what it held.
        json saved = toValue(node);
        try {
            value(v, node, path);
        } catch (const WrongType& e) {
            // Default options are enough: the saved value carries the exact field names and
            // fitting types, and nothing is noted a second time.
            Reader{{}}.value(saved, node, path);
            if (skipped_)
                skipped_->push_back(e.what());
        }
    }

    JsonReadOptions options_;
    std::vector<std::string>* skipped_;
};

// True for empty text too, as nothing but blanks is found.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

std::string writeJson(Node record) {
    // A string that is not UTF-8 is written with U+FFFD in place of its bad bytes, rather than
    // failing the whole write.
    return toValue(record).dump(-1, ' ', false, json::error_handler_t::replace);
}

JsonReadResult readJson(const std::string& text, Node record, JsonReadOptions options) {
    if (blank(text))
        return {JsonReadResult::Status::NoRecord, {}, {}, {}};
    // With exceptions turned off, bad text comes back as a discarded value instead of a throw.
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
        // The empty path keeps top-level members free of a leading dot in messages.
        Reader(options, &result.skipped).record(parsed, record, "");
    } catch (const std::exception& e) {
        // Catches any standard exception, not just WrongType, so the record is restored whichever
        // step failed. The notes gathered so far are dropped with the result.
        Reader({}).record(saved, record, "");
        return {JsonReadResult::Status::Error, e.what(), {}, {}};
    }
    result.missing = Reader(options).missing(parsed, *record.type);
    return result;
}

} // namespace engine
