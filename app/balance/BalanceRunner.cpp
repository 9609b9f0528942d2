/*
 * Turns the options into a list of independent jobs, plays them in a pool of workers and sums up
 * what they send back. Each job starts its own game in its own scratch directory and returns text,
 * one line per RunRecord, which runBalance parses again to fill a BalanceTable. An empty report
 * counts as a lost job, so a finished job must write at least one line, even for a run that
 * failed.
 */
#include "app/balance/BalanceRunner.h"

#include "app/balance/BalanceTable.h"
#include "app/balance/Campaign.h"
#include "app/balance/LevelRun.h"
#include "app/balance/WorkerPool.h"
#include "scenes/SceneCatalog.h"
#include "scenes/content/WeaponMeshes.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace app::balance {

namespace {

/// A fresh directory of the worker's own, removed when the job is done.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zedfall-balance-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so path_ is set only once it has
        // succeeded. After a failure path_ stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchDir() {
        // With an error code, remove_all reports a failure here instead of throwing out of the
        // destructor.
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A missing outcome outranks the profile: the run is Failed whether or not somebody was to play
// it, and its result fields keep their defaults.
RunRecord record(const RunStart& start, const Profile* profile,
                 const std::optional<RunOutcome>& outcome) {
    RunRecord r;
    r.kind = !outcome  ? RunRecord::Kind::Failed
             : profile ? RunRecord::Kind::Play
                       : RunRecord::Kind::Idle;
    r.level = start.level;
    r.profile = profile ? profile->name : "";
    r.weapon = std::string(content::kWeaponIds[static_cast<std::size_t>(start.weapon)]);
    r.seed = start.seed;
    if (outcome) {
        r.won = outcome->won;
        r.killed = outcome->killed;
        r.timeUsed = outcome->timeUsed;
        r.minHealth = outcome->minHealth;
        r.firstBlow = outcome->firstBlow;
    }
    return r;
}

WorkerPool::Job levelJob(int level, int weapon, const Profile* profile, std::uint32_t seed) {
    // The profile is captured as a pointer, so it must outlive the job; null asks for the
    // stand-still run.
    return [=] {
        ScratchDir dir;
        // The owned list stays empty because LevelRun unlocks the first weapon and the chosen one
        // in any case.
        RunStart start{level, weapon, {}, 0, seed};
        return record(start, profile, LevelRun(dir.path(), profile).play(start)).line() + "\n";
    };
}

WorkerPool::Job campaignJob(const Profile& profile, std::uint32_t seed,
                            const std::vector<int>& levels) {
    return [&profile, seed, levels] {
        ScratchDir dir;
        Campaign campaign(profile, seed, scenes::weaponPrices());
        std::string text;
        // The levels rise, so the last one is how far the campaign must go; the list must not be
        // empty.
        for (const RunRecord& r : campaign.play(levels.back(), levels, dir.path()))
            text += r.line() + "\n";
        return text;
    };
}

// Six seeds, two profiles, three levels and four weapons give 6 x (2 x 3 x 4 + 3) = 162 jobs. As a
// campaign they give 6 x (2 + 3) = 30, since one job then plays all its levels in a row.
std::vector<WorkerPool::Job> plan(const BalanceOptions& o) {
    std::vector<WorkerPool::Job> jobs;
    for (int seed = 1; seed <= o.seeds; ++seed) {
        for (const std::string& name : o.profiles) {
            // The names must be ones Profile::find knows, as its result is dereferenced at once.
            const Profile& profile = *Profile::find(name);
            if (o.campaign) {
                jobs.push_back(campaignJob(profile, seed, o.levels));
                continue;
            }
            for (int level : o.levels)
                for (int weapon : o.weapons)
                    jobs.push_back(levelJob(level, weapon, &profile, seed));
        }
        for (int level : o.levels)
            jobs.push_back(levelJob(level, 0, nullptr, seed));
    }
    return jobs;
}

int cores() {
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

} // namespace

int runBalance(const BalanceOptions& options, std::ostream& out, std::ostream& progress) {
    std::vector<WorkerPool::Job> jobs = plan(options);
    const int workers = options.jobs > 0 ? options.jobs : cores();
    const auto began = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    out.flush();
    std::vector<std::string> reports = WorkerPool(workers).run(jobs, [&](int done, int total) {
        progress << "\rbalance: " << done << " / " << total << " jobs on " << workers
                 << " workers, " << static_cast<int>(seconds()) << " s" << std::flush;
    });
    progress << "\n";
    BalanceTable table;
    int lost = 0;
    for (const std::string& report : reports) {
        if (report.empty())
            ++lost;
        std::istringstream lines(report);
        for (std::string line; std::getline(lines, line);)
            if (std::optional<RunRecord> r = RunRecord::parse(line))
                table.add(*r);
    }
    table.print(out);
    out << "\n";
    table.rows(out);
    // A lost campaign adds one here, however many levels it covered.
    const int failed = table.failed() + lost;
    if (failed > 0)
        progress << "balance: " << failed << " runs never got to play or their worker died\n";
    return failed > 0 ? 1 : 0;
}

} // namespace app::balance
