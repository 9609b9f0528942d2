#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace flow_explorer {

/// The pairs each seed met, as recorded by long runs, so that a few seeds can stand for many.
class SeedCover {
public:
    /// One seed's record: its seed, the events it was given, the frames it ran and the
    /// pairs it met.
    static std::string recordLine(std::uint32_t seed, int events, int frames,
                                  const std::set<std::string>& pairs);

    /// Reads record files; throws std::runtime_error naming the file and line on bad input or
    /// when the files disagree on the events per seed.
    void read(const std::filesystem::path& file);

    /// Picks seeds greedily, each the one meeting most pairs not yet met, until every pair
    /// met by any seed is, and deals them out so that the shards run about as many frames.
    std::vector<std::vector<std::uint32_t>> cover(int shards) const;

    /// The distinct pairs met by these seeds.
    std::set<std::string> pairsOf(const std::vector<std::uint32_t>& seeds) const;

    std::size_t pairCount() const { return pairsOf(allSeeds()).size(); }
    std::size_t seedCount() const { return seeds_.size(); }
    /// The lowest and the highest seed recorded; call only when some are.
    std::pair<std::uint32_t, std::uint32_t> seedRange() const {
        return {seeds_.begin()->first, seeds_.rbegin()->first};
    }
    int events() const { return events_; }

private:
    std::vector<std::uint32_t> allSeeds() const;

    struct Seed {
        int frames = 0;
        std::set<std::string> pairs;
    };
    std::map<std::uint32_t, Seed> seeds_;
    int events_ = 0;
};

/// A list of seeds for the suite to run and how many distinct pairs they must meet.
struct SeedList {
    std::vector<std::uint32_t> seeds;
    int events = 0;
    std::size_t pairs = 0;

    /// Reads a list: seeds one a line, "# events N" and "# pairs N" among its comments;
    /// throws std::runtime_error naming the file and line on bad input.
    static SeedList read(const std::filesystem::path& file);
    /// Writes the list under a comment line saying how it was made.
    void write(const std::filesystem::path& file, const std::string& madeBy) const;
};

} // namespace flow_explorer
