/*
 * Collects run records and boils them down to one cell per profile, level and weapon, plus one
 * first-blow figure per level from the stand-still runs. Both print and rows build their output
 * from the same cells() and idle(), recomputed from the records on each call, so the readable
 * tables and the machine rows agree. Failed runs enter neither; they are only counted by failed().
 */
#include "app/balance/BalanceTable.h"

#include "scenes/content/WeaponMeshes.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace app::balance {

namespace {

// Takes a copy because sorting reorders it. An even count averages the middle two: 1, 2, 4, 9
// gives 3.
float median(std::vector<float> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

/// Where the weapon stands in the armoury: tables read in the order weapons are bought.
std::size_t armouryPlace(const std::string& id) {
    // An unknown id gets the place after the last weapon, so it sorts to the end.
    auto it = std::find(content::kWeaponIds.begin(), content::kWeaponIds.end(), id);
    return static_cast<std::size_t>(it - content::kWeaponIds.begin());
}

// The text is cut at 31 characters, so patterns must stay short.
std::string format(const char* pattern, double value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

int BalanceTable::failed() const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const RunRecord& r) {
        return r.kind == RunRecord::Kind::Failed;
    }));
}

// The share of the clock stays a fraction here, 0.62 where the printed table shows 62%.
std::string BalanceTable::row(int level, const std::string& profile, const std::string& weapon,
                              int wins, int runs, float timeUsed, float minHealth) {
    return "balance level=" + std::to_string(level) + " profile=" + profile + " weapon=" + weapon +
           " wins=" + std::to_string(wins) + " runs=" + std::to_string(runs) +
           " time_used=" + format("%.2f", timeUsed) + " min_health=" + format("%.0f", minHealth);
}

// The map key sets the order of the cells: profile, then level, then place in the armoury. The
// weapon's id is in the key too, so that two unknown ids, which share a place, don't fall into one
// cell. The grouped pointers refer into records_, which doesn't change during the call.
std::vector<BalanceTable::Cell> BalanceTable::cells() const {
    std::map<std::tuple<std::string, int, std::size_t, std::string>, std::vector<const RunRecord*>>
        grouped;
    for (const RunRecord& r : records_)
        if (r.kind == RunRecord::Kind::Play)
            grouped[{r.profile, r.level, armouryPlace(r.weapon), r.weapon}].push_back(&r);
    std::vector<Cell> out;
    for (const auto& [key, runs] : grouped) {
        Cell c{std::get<1>(key), std::get<0>(key), std::get<3>(key)};
        std::vector<float> used, health;
        for (const RunRecord* r : runs) {
            ++c.runs;
            c.wins += r->won;
            // A win outranks a death, and a loss without a death is one to the clock, so wins,
            // killed and timedOut add up to runs.
            c.killed += !r->won && r->killed;
            c.timedOut += !r->won && !r->killed;
            used.push_back(r->timeUsed);
            health.push_back(r->minHealth);
        }
        c.timeUsed = median(used);
        c.minHealth = median(health);
        out.push_back(c);
    }
    return out;
}

// First blows at 9, 15.5 and 12 seconds give 15.5 for the level. If one more run of that level saw
// no blow at all, the level gives none, however late the others came.
std::vector<std::pair<int, std::optional<double>>> BalanceTable::idle() const {
    std::map<int, std::optional<double>> slowest;
    std::set<int> never;
    for (const RunRecord& r : records_) {
        if (r.kind != RunRecord::Kind::Idle)
            continue;
        // Indexing slowest creates an empty entry for a new level, which the first blow found then
        // fills.
        if (!r.firstBlow)
            never.insert(r.level);
        else if (!slowest[r.level] || *r.firstBlow > *slowest[r.level])
            slowest[r.level] = r.firstBlow;
    }
    std::vector<std::pair<int, std::optional<double>>> out;
    // A level whose runs all went without a blow has no entry yet; this gives it one, so that it
    // is still listed.
    for (int level : never)
        slowest[level] = std::nullopt;
    for (const auto& [level, blow] : slowest)
        out.emplace_back(level, never.count(level) ? std::nullopt : blow);
    return out;
}

void BalanceTable::print(std::ostream& out) const {
    std::vector<Cell> all = cells();
    std::vector<std::string> profiles;
    for (const Cell& c : all)
        if (std::find(profiles.begin(), profiles.end(), c.profile) == profiles.end())
            profiles.push_back(c.profile);
    for (const std::string& profile : profiles) {
        out << "\nprofile " << profile
            << ": wins/runs, median share of the clock used, median lowest health, losses "
               "(k killed, t out of time)\n";
        std::vector<std::string> weapons;
        std::set<int> levels;
        for (const Cell& c : all)
            if (c.profile == profile) {
                levels.insert(c.level);
                if (std::find(weapons.begin(), weapons.end(), c.weapon) == weapons.end())
                    weapons.push_back(c.weapon);
            }
        // Cells come level by level, so a weapon first used on a later level would stand after a
        // dearer one used earlier; sorting restores the armoury's order.
        std::sort(weapons.begin(), weapons.end(), [](const std::string& a, const std::string& b) {
            return armouryPlace(a) < armouryPlace(b);
        });
        char text[64];
        out << "level";
        for (const std::string& w : weapons) {
            std::snprintf(text, sizeof text, " | %-24s", w.c_str());
            out << text;
        }
        out << "\n";
        for (int level : levels) {
            // Five characters wide, to line up under the word "level".
            std::snprintf(text, sizeof text, "%5d", level);
            out << text;
            for (const std::string& w : weapons) {
                auto it = std::find_if(all.begin(), all.end(), [&](const Cell& c) {
                    return c.profile == profile && c.level == level && c.weapon == w;
                });
                // A profile need not have every weapon on every level, as in a campaign, which
                // takes one weapon into each; a blank of equal width keeps the columns in line.
                if (it == all.end()) {
                    std::snprintf(text, sizeof text, " | %-24s", "");
                } else {
                    // Four wins in six runs, 0.62 of the clock, 35 hit points and one loss of each
                    // kind read 4/6 62% 35hp k1 t1.
                    std::snprintf(text, sizeof text, " | %2d/%-2d %3.0f%% %3.0fhp k%d t%d",
                                  it->wins, it->runs, it->timeUsed * 100, it->minHealth, it->killed,
                                  it->timedOut);
                    // snprintf may not read from the buffer it writes to, so the cell is copied
                    // before it is padded to 27, the heading's 3 for the bar plus 24.
                    std::string cell = text;
                    std::snprintf(text, sizeof text, "%-27s", cell.c_str());
                }
                out << text;
            }
            out << "\n";
        }
    }
    std::vector<std::pair<int, std::optional<double>>> probe = idle();
    if (!probe.empty()) {
        out << "\nstanding still at the spawn: the latest first blow over the seeds\n";
        for (const auto& [level, blow] : probe)
            out << "  level " << level << ": "
                << (blow ? format("%.1f s", *blow) : std::string("no blow in some run")) << "\n";
    }
}

void BalanceTable::rows(std::ostream& out) const {
    for (const Cell& c : cells())
        out << row(c.level, c.profile, c.weapon, c.wins, c.runs, c.timeUsed, c.minHealth) << "\n";
    // These rows have their own first word, so a reader of the output can tell them from the
    // played cells.
    for (const auto& [level, blow] : idle())
        out << "balance-idle level=" << level
            << " first_blow=" << (blow ? format("%.1f", *blow) : std::string("none")) << "\n";
}

} // namespace app::balance
