// The flow explorer: plays levels from seeded random events by the player and the platform,
// then walks the screens, and checks the game's rules after every frame; some runs kill or quit
// a replay of themselves and check the store after a restart. A breach prints its seed and a
// scenario script that replays it: `zedfall --headless --seed SEED --script FILE`.
//
//   flow_explorer [--first SEED] [--seeds N] [--events N] [--long] [--save DIR] [--record FILE]
//   flow_explorer --list FILE [--save DIR] [--pairs-advisory]
//   flow_explorer --cover FILE [--shards N] RECORD...
//
// By default a handful of seeds run; --long runs ten thousand. --record writes each seed's
// pairs of events by phase, one seed a line. --cover reads such records and writes the fewest
// seeds it finds that meet every pair met, dealt into shards (FILE-1.txt and on when more than
// one). --list runs the seeds of such a list and fails when they meet fewer pairs than it says:
// the suite's pass. --pairs-advisory only reports the shortfall: for builds whose compiler or
// standard library plays a seed differently from the build the lists were made with.

#include "FlowRun.h"
#include "SeedCover.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kQuickSeeds = 12;
constexpr int kLongSeeds = 10000;
constexpr int kEventsPerSeed = 40;
constexpr const char* kUsage =
    "usage: flow_explorer [--first SEED] [--seeds N] [--events N] [--long] [--save DIR] "
    "[--record FILE]\n"
    "       flow_explorer --list FILE [--save DIR] [--pairs-advisory]\n"
    "       flow_explorer --cover FILE [--shards N] RECORD...\n";

struct Options {
    std::uint32_t first = 1;
    int seeds = kQuickSeeds;
    int events = kEventsPerSeed;
    bool rangeGiven = false;      // --first, --seeds, --events or --long
    bool pairsAdvisory = false;   // a list's pair count is reported, not held
    std::filesystem::path save;   // where breaching scripts are written; empty: nowhere
    std::filesystem::path record; // where each seed's pairs are written; empty: nowhere
    std::filesystem::path list;   // the seeds to run instead of a range
    std::filesystem::path cover;  // where a cover of the records goes; empty: play instead
    int shards = 1;
    std::vector<std::filesystem::path> records;
};

bool number(std::string_view text, auto& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool positive(std::string_view text, int& out) {
    return number(text, out) && out > 0;
}

bool option(std::string_view arg, const char* value, Options& o) {
    o.rangeGiven = o.rangeGiven || arg == "--first" || arg == "--seeds" || arg == "--events";
    if (arg == "--first")
        return number(value, o.first);
    if (arg == "--seeds")
        return positive(value, o.seeds);
    if (arg == "--events")
        return positive(value, o.events);
    if (arg == "--shards")
        return positive(value, o.shards);
    std::filesystem::path* path = arg == "--save"     ? &o.save
                                  : arg == "--record" ? &o.record
                                  : arg == "--list"   ? &o.list
                                  : arg == "--cover"  ? &o.cover
                                                      : nullptr;
    if (path)
        *path = value;
    return path != nullptr;
}

/// Why the options cannot go together; empty when they can.
std::string conflict(const Options& o) {
    if (!o.cover.empty())
        return o.records.empty() ? "--cover needs the record files to read" : "";
    if (!o.records.empty() || o.shards != 1)
        return "record files and --shards go with --cover";
    if (!o.list.empty() && o.rangeGiven)
        return "--list runs its own seeds, with its own events";
    if (!o.list.empty() && !o.record.empty())
        return "--record goes with a range of seeds";
    if (o.list.empty() && o.pairsAdvisory)
        return "--pairs-advisory goes with --list";
    return "";
}

bool parse(int argc, char** argv, Options& o) {
    std::string error;
    for (int i = 1; i < argc && error.empty(); ++i) {
        std::string_view arg = argv[i];
        if (arg == "--long") {
            o.seeds = kLongSeeds;
            o.rangeGiven = true;
        } else if (arg == "--pairs-advisory")
            o.pairsAdvisory = true;
        else if (!arg.starts_with("--"))
            o.records.emplace_back(arg);
        else if (i + 1 < argc && option(arg, argv[i + 1], o))
            ++i;
        else
            error = "cannot use '" + std::string(arg) + "'";
    }
    if (error.empty())
        error = conflict(o);
    if (!error.empty())
        std::cerr << "flow_explorer: " << error << "\n" << kUsage;
    return error.empty();
}

std::filesystem::path scratch(std::uint32_t seed) {
    return std::filesystem::temp_directory_path() /
           ("zedfall-explore-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
}

void report(std::uint32_t seed, const flow_explorer::FlowRunResult& r, const Options& o) {
    std::cout << "BREACH seed " << seed << ": " << *r.breach << "\n--- replay script ---\n"
              << r.script << "--- end ---\n";
    if (o.save.empty())
        return;
    std::filesystem::create_directories(o.save);
    std::ofstream(o.save / ("seed-" + std::to_string(seed) + ".zs")) << r.script;
}

/// The seeds and how many pairs they must meet (none asked of a plain range).
flow_explorer::SeedList seedsToRun(const Options& o) {
    if (!o.list.empty())
        return flow_explorer::SeedList::read(o.list);
    flow_explorer::SeedList range;
    range.events = o.events;
    for (int i = 0; i < o.seeds; ++i)
        range.seeds.push_back(o.first + static_cast<std::uint32_t>(i));
    return range;
}

std::ofstream recordFile(const Options& o) {
    std::ofstream out;
    if (!o.record.empty()) {
        out.open(o.record);
        if (!out)
            throw std::runtime_error("cannot write " + o.record.string());
    }
    return out;
}

int play(const Options& o) {
    flow_explorer::SeedList list = seedsToRun(o);
    std::ofstream record = recordFile(o);
    long events = 0, frames = 0;
    int breaches = 0;
    std::set<std::string> pairs;
    for (std::uint32_t seed : list.seeds) {
        std::filesystem::path dir = scratch(seed);
        flow_explorer::FlowRunResult r = flow_explorer::exploreSeed(seed, list.events, dir);
        std::filesystem::remove_all(dir);
        events += r.events;
        frames += r.frames;
        pairs.insert(r.pairs.begin(), r.pairs.end());
        if (record.is_open())
            record << flow_explorer::SeedCover::recordLine(seed, list.events, r.frames, r.pairs)
                   << "\n";
        if (r.breach) {
            ++breaches;
            report(seed, r, o);
        }
    }
    std::cout << "flow explorer: " << list.seeds.size() << " seeds"
              << (o.list.empty() ? " from " + std::to_string(o.first) : " of " + o.list.string())
              << ", " << events << " events, " << frames << " frames, " << pairs.size()
              << " distinct pairs of events by phase, " << breaches << " breaches\n";
    if (record.is_open() && !record.flush())
        throw std::runtime_error("cannot write " + o.record.string());
    bool covered = pairs.size() >= list.pairs;
    if (!covered)
        std::cout << "the seeds met " << pairs.size() << " distinct pairs, " << list.pairs
                  << " expected: "
                  << (o.pairsAdvisory ? "this build plays some seeds differently from the one "
                                        "the lists were made with; only breaches fail here\n"
                                      : "a change stopped them meeting some\n");
    return breaches == 0 && (covered || o.pairsAdvisory) ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::filesystem::path shardFile(const std::filesystem::path& file, int shard, int shards) {
    if (shards == 1)
        return file;
    std::filesystem::path out = file;
    out.replace_filename(file.stem().string() + "-" + std::to_string(shard) +
                         file.extension().string());
    return out;
}

int cover(const Options& o) {
    flow_explorer::SeedCover records;
    for (const std::filesystem::path& file : o.records)
        records.read(file);
    if (records.seedCount() == 0)
        throw std::runtime_error("the records hold no seeds");
    std::vector<std::vector<std::uint32_t>> shards = records.cover(o.shards);
    for (const std::vector<std::uint32_t>& shard : shards)
        if (shard.empty())
            throw std::runtime_error("too few seeds in the cover for " + std::to_string(o.shards) +
                                     " shards");
    std::size_t chosen = 0;
    for (int i = 0; i < o.shards; ++i) {
        flow_explorer::SeedList list{shards[i], records.events(),
                                     records.pairsOf(shards[i]).size()};
        std::string madeBy = "The fewest seeds found by flow_explorer --cover that meet all " +
                             std::to_string(records.pairCount()) + " pairs of events by phase " +
                             "met by " + std::to_string(records.seedCount()) + " seeds from " +
                             std::to_string(records.seedRange().first) + " to " +
                             std::to_string(records.seedRange().second);
        if (o.shards > 1)
            madeBy += "; shard " + std::to_string(i + 1) + " of " + std::to_string(o.shards);
        list.write(shardFile(o.cover, i + 1, o.shards), madeBy);
        chosen += list.seeds.size();
    }
    std::cout << "flow explorer: " << records.seedCount() << " seeds recorded, "
              << records.pairCount() << " distinct pairs of events by phase, covered by " << chosen
              << " seeds in " << o.shards << " shards\n";
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o))
        return 2;
    try {
        return o.cover.empty() ? play(o) : cover(o);
    } catch (const std::exception& e) {
        std::cerr << "flow_explorer: " << e.what() << "\n";
        return 2;
    }
}
