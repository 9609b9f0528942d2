#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace engine {

/// How reading a record from JSON text ended.
struct JsonReadResult {
    enum class Status { Record, NoRecord, Error };
    Status status;
    std::string error;
    /// With `skipWrongTypes`: each member left at its value, and why.
    std::vector<std::string> skipped;
    /// The record's own fields that the text has no member for.
    std::vector<std::string> missing;
    bool ok() const { return status == Status::Record; }
};

/// How lenient a read is; the defaults are strict.
struct JsonReadOptions {
    /// Member names match field names whatever their case ("rewarded" fills `Rewarded`).
    bool anyCase = false;
    /// A member of the wrong type keeps its value and is named in `skipped`, instead of failing
    /// the whole read; the other members are read. A whole number past int's range reads as
    /// the nearest int and is named there too.
    bool skipWrongTypes = false;
};

/// Compact JSON (no blanks, no line breaks) of a reflected record, members in field order.
std::string writeJson(Node record);

/// Reads into a reflected record. Unknown members are ignored, missing ones keep their values,
/// member order is free. Empty text or `null` yields no record; text that is not JSON, a value
/// that is not an object, or a member of the wrong type is an error, and then `record` is left
/// exactly as it was. `options` relax the matching of names and types.
JsonReadResult readJson(const std::string& text, Node record, JsonReadOptions options = {});

template <class T>
std::string toJson(const T& record) {
    return writeJson({typeOf<T>(), const_cast<T*>(&record)});
}

template <class T>
JsonReadResult fromJson(const std::string& text, T& record, JsonReadOptions options = {}) {
    return readJson(text, {typeOf<T>(), &record}, options);
}

} // namespace engine
