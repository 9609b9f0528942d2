// The flow explorer: plays levels from seeded random events by the player and the platform and
// checks the level's rules after every frame. A breach prints its seed and a scenario script
// that replays it: `zedfall --headless --seed SEED --script FILE`.
//
//   flow_explorer [--first SEED] [--seeds N] [--events N] [--long] [--save DIR]
//
// By default a handful of seeds run (the test suite's quick pass); --long runs ten thousand.

#include "FlowRun.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr int kQuickSeeds = 12;
constexpr int kLongSeeds = 10000;
constexpr int kEventsPerSeed = 40;

struct Options {
    std::uint32_t first = 1;
    int seeds = kQuickSeeds;
    int events = kEventsPerSeed;
    std::filesystem::path save; // where breaching scripts are written; empty: nowhere
};

bool number(std::string_view text, auto& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--long")
            o.seeds = kLongSeeds;
        else if (arg == "--first" && hasValue && number(argv[i + 1], o.first))
            ++i;
        else if (arg == "--seeds" && hasValue && number(argv[i + 1], o.seeds) && o.seeds > 0)
            ++i;
        else if (arg == "--events" && hasValue && number(argv[i + 1], o.events) && o.events > 0)
            ++i;
        else if (arg == "--save" && hasValue)
            o.save = argv[++i];
        else {
            std::cerr << "flow_explorer: cannot use '" << arg << "'\n"
                      << "usage: flow_explorer [--first SEED] [--seeds N] [--events N] [--long] "
                         "[--save DIR]\n";
            return false;
        }
    }
    return true;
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

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o))
        return 2;
    long events = 0, frames = 0;
    int breaches = 0;
    std::set<std::string> pairs;
    for (int i = 0; i < o.seeds; ++i) {
        std::uint32_t seed = o.first + static_cast<std::uint32_t>(i);
        std::filesystem::path dir = scratch(seed);
        flow_explorer::FlowRunResult r = flow_explorer::exploreSeed(seed, o.events, dir);
        std::filesystem::remove_all(dir);
        events += r.events;
        frames += r.frames;
        pairs.insert(r.pairs.begin(), r.pairs.end());
        if (r.breach) {
            ++breaches;
            report(seed, r, o);
        }
    }
    std::cout << "flow explorer: " << o.seeds << " seeds from " << o.first << ", " << events
              << " events, " << frames << " frames, " << pairs.size()
              << " distinct pairs of events by phase, " << breaches << " breaches\n";
    return breaches == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
