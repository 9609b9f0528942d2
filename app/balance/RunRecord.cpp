#include "app/balance/RunRecord.h"

#include <map>
#include <sstream>

namespace app::balance {

namespace {

const char* kindName(RunRecord::Kind kind) {
    switch (kind) {
    case RunRecord::Kind::Play:
        return "play";
    case RunRecord::Kind::Idle:
        return "idle";
    case RunRecord::Kind::Failed:
        return "failed";
    }
    return "?";
}

} // namespace

std::string RunRecord::line() const {
    std::ostringstream out;
    // The bools print as 1 or 0, which is what parse() compares with.
    out << "run kind=" << kindName(kind) << " level=" << level
        << " profile=" << (profile.empty() ? "-" : profile)
        << " weapon=" << (weapon.empty() ? "-" : weapon) << " seed=" << seed << " won=" << won
        << " killed=" << killed << " time_used=" << timeUsed << " min_health=" << minHealth
        << " first_blow=";
    if (firstBlow)
        out << *firstBlow;
    else
        out << "none";
    return out.str();
}

std::optional<RunRecord> RunRecord::parse(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string word;
    if (!(in >> word) || word != "run")
        return std::nullopt;
    std::map<std::string, std::string> fields;
    // Words split at white space, so a value must hold none. The first '=' ends the key, and a
    // repeated key keeps its last value.
    while (in >> word) {
        std::size_t eq = word.find('=');
        if (eq == std::string::npos)
            return std::nullopt;
        fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    // Every key must be present, while unknown ones pass. The lookups below therefore find real
    // entries.
    for (const char* key : {"kind", "level", "profile", "weapon", "seed", "won", "killed",
                            "time_used", "min_health", "first_blow"})
        if (!fields.count(key))
            return std::nullopt;
    RunRecord r;
    const std::string& kind = fields["kind"];
    if (kind == "play")
        r.kind = Kind::Play;
    else if (kind == "idle")
        r.kind = Kind::Idle;
    else if (kind == "failed")
        r.kind = Kind::Failed;
    else
        return std::nullopt;
    // The number conversions throw on text that is no number or is out of range; either rejects
    // the whole line.
    try {
        r.level = std::stoi(fields["level"]);
        r.seed = static_cast<unsigned>(std::stoul(fields["seed"]));
        r.won = fields["won"] == "1";
        r.killed = fields["killed"] == "1";
        r.timeUsed = std::stof(fields["time_used"]);
        r.minHealth = std::stof(fields["min_health"]);
        if (fields["first_blow"] != "none")
            r.firstBlow = std::stod(fields["first_blow"]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    r.profile = fields["profile"] == "-" ? "" : fields["profile"];
    r.weapon = fields["weapon"] == "-" ? "" : fields["weapon"];
    return r;
}

} // namespace app::balance
