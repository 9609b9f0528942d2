#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app::balance {

/// One run's result as a worker reports it, one line of text.
struct RunRecord {
    enum class Kind { Play, Idle, Failed };
    Kind kind = Kind::Play;
    int level = 0;
    std::string profile; // empty for an idle run
    std::string weapon;  // the weapon's id
    unsigned seed = 0;
    bool won = false;
    bool killed = false;
    float timeUsed = 1;
    float minHealth = 0;
    std::optional<double> firstBlow;

    std::string line() const;
    /// The record of a line `line()` wrote; nothing for any other line.
    static std::optional<RunRecord> parse(std::string_view line);
};

} // namespace app::balance
