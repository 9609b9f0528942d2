#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A reference that was never set, or whose object is gone, was used.
class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& typeName)
        : std::runtime_error("MissingReferenceException: the " + typeName +
                             " referred to has been destroyed or was never assigned") {}
};

/// An index outside a list was used.
class IndexOutOfRangeError : public std::out_of_range {
public:
    IndexOutOfRangeError(std::size_t index, std::size_t size)
        : std::out_of_range("IndexOutOfRangeException: index " + std::to_string(index) +
                            " is outside a list of " + std::to_string(size)) {}
};

/// Text that should hold a number did not.
class FormatError : public std::invalid_argument {
public:
    explicit FormatError(const std::string& text)
        : std::invalid_argument("FormatException: '" + text + "' is not a number") {}
};

/// A UI event was wired to an operation its target's class does not have.
class WiringError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Bounds-checked element access for game code; an out-of-range index is a guarded error.
template <class List>
decltype(auto) at(List& list, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw IndexOutOfRangeError(static_cast<std::size_t>(index), list.size());
    return list[static_cast<std::size_t>(index)];
}

/// Whole-number parse that raises a FormatError on anything else.
int parseInt(const std::string& text);

} // namespace engine
