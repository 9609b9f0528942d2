#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A script line that cannot be read or a command that cannot run; the text says why.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace engine
