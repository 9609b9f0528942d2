#pragma once

#include "app/AppOptions.h"

#include <optional>
#include <span>
#include <string>

namespace app {

/// Reads the program's arguments (without the program name).
class CommandLine {
public:
    static CommandLine parse(std::span<const char* const> args);
    static const char* usage();

    std::optional<AppOptions> options; // set when the arguments make sense
    std::string error;                 // why they do not
    bool help = false;                 // --help was asked for
};

} // namespace app
