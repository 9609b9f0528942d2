#pragma once

#include "app/balance/RunRecord.h"

#include <ostream>
#include <string>
#include <vector>

namespace app::balance {

/// The runs gathered by level, profile and weapon: a table per profile for people to read
/// (wins/runs, median share of the clock used, median lowest health, the losses by cause) and
/// the same figures one machine-readable row per cell, with the stand-still probe's rows.
class BalanceTable {
public:
    void add(const RunRecord& record) { records_.push_back(record); }
    int failed() const;

    void print(std::ostream& out) const;
    void rows(std::ostream& out) const;

    /// One machine-readable row.
    static std::string row(int level, const std::string& profile, const std::string& weapon,
                           int wins, int runs, float timeUsed, float minHealth);

private:
    struct Cell {
        int level = 0;
        std::string profile, weapon;
        int wins = 0, runs = 0, killed = 0, timedOut = 0;
        float timeUsed = 0, minHealth = 0; // medians
    };
    std::vector<Cell> cells() const;
    /// The slowest first blow over the level's idle runs, or none when one never came.
    std::vector<std::pair<int, std::optional<double>>> idle() const;

    std::vector<RunRecord> records_;
};

} // namespace app::balance
