/*
 * Chooses a small set of seeds that together meet every event pair on record, and keeps such a set
 * in a text file. recordLine() writes one run as a line of tab-separated fields, read() gathers
 * such lines, over several files if called again, and cover() picks the seeds and deals them out
 * to shards by their frames. SeedList holds the seeds with the event and pair counts they were
 * chosen under, and its read() refuses a file that lacks any of them.
 */
#include "SeedCover.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace flow_explorer {

namespace {

// Pairs hold spaces, so the separator is a tab; a pair must contain neither a tab nor a line
// break.
constexpr char kSeparator = '\t';
constexpr std::string_view kEventsTag = "# events ";
constexpr std::string_view kPairsTag = "# pairs ";

// The whole text has to be the number: "12x", " 12" and values too large for T all fail.
template <typename T>
bool number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Empty fields are kept, so a line with two tabs gives three fields. The views point into the
// caller's line and end with it.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0;;) {
        std::size_t end = line.find(kSeparator, at);
        out.push_back(line.substr(at, end - at));
        if (end == std::string_view::npos)
            return out;
        at = end + 1;
    }
}

[[noreturn]] void fail(const std::filesystem::path& file, int line, const std::string& what) {
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

std::ifstream open(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return in;
}

} // namespace

// Seed 7 with 40 events and 900 frames starts the line with 7, 40 and 900. The set keeps its pairs
// sorted, so equal runs give equal lines.
std::string SeedCover::recordLine(std::uint32_t seed, int events, int frames,
                                  const std::set<std::string>& pairs) {
    std::string line = std::to_string(seed) + kSeparator + std::to_string(events) + kSeparator +
                       std::to_string(frames);
    for (const std::string& pair : pairs)
        line += kSeparator + pair;
    return line;
}

void SeedCover::read(const std::filesystem::path& file) {
    std::ifstream in = open(file);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        std::vector<std::string_view> f = fields(text);
        std::uint32_t seed = 0;
        int events = 0;
        Seed s;
        if (f.size() < 3 || !number(f[0], seed) || !number(f[1], events) || !number(f[2], s.frames))
            fail(file, n, "not a record: seed, events and frames, then the pairs met");
        // 0 means that no record has been read yet. Seeds must share one event count, as a seed
        // list carries a single one for them all.
        if (events_ != 0 && events != events_)
            fail(file, n,
                 "seeds ran with " + std::to_string(events) + " events, others with " +
                     std::to_string(events_));
        events_ = events;
        s.pairs.insert(f.begin() + 3, f.end());
        // A seed recorded again replaces its earlier record.
        seeds_[seed] = std::move(s);
    }
}

// Greedy: each round takes the seed that adds the most unmet pairs, which gives a small set but
// not always the smallest. Needs at least one shard when there are pairs to cover.
std::vector<std::vector<std::uint32_t>> SeedCover::cover(int shards) const {
    // Pairs as numbers, so that each round of the greedy choice is a scan of small vectors.
    std::unordered_map<std::string, int> ids;
    std::vector<std::pair<std::uint32_t, std::vector<int>>> candidates;
    for (const auto& [seed, s] : seeds_) {
        std::vector<int> own;
        // A new pair gets the count of those before it: 0, 1, 2. A known one keeps its number.
        for (const std::string& pair : s.pairs)
            own.push_back(ids.try_emplace(pair, static_cast<int>(ids.size())).first->second);
        candidates.emplace_back(seed, std::move(own));
    }
    std::vector<bool> met(ids.size());
    std::vector<std::uint32_t> chosen;
    // Each numbered pair belongs to some candidate, so while any is left the best gain is at least
    // 1 and the loop ends. With A {0,1,2}, B {2,3} and C {3}, A goes first with 3, then B and C
    // tie at 1 and the earlier B wins.
    for (std::size_t left = ids.size(); left > 0;) {
        std::size_t best = 0, bestGain = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            std::size_t gain =
                std::count_if(candidates[i].second.begin(), candidates[i].second.end(),
                              [&met](int id) { return !met[id]; });
            if (gain > bestGain) {
                best = i;
                bestGain = gain;
            }
        }
        for (int id : candidates[best].second)
            met[id] = true;
        left -= bestGain;
        chosen.push_back(candidates[best].first);
    }
    std::vector<std::vector<std::uint32_t>> out(shards);
    std::vector<long> frames(shards);
    // Each seed goes to the shard with the fewest frames so far: 900, 500 and 300 over two shards
    // give 900 and 800.
    for (std::uint32_t seed : chosen) {
        auto least = std::min_element(frames.begin(), frames.end()) - frames.begin();
        out[least].push_back(seed);
        frames[least] += seeds_.at(seed).frames;
    }
    for (std::vector<std::uint32_t>& shard : out)
        std::sort(shard.begin(), shard.end());
    return out;
}

// Throws std::out_of_range for a seed that was never read.
std::set<std::string> SeedCover::pairsOf(const std::vector<std::uint32_t>& seeds) const {
    std::set<std::string> out;
    for (std::uint32_t seed : seeds) {
        const std::set<std::string>& own = seeds_.at(seed).pairs;
        out.insert(own.begin(), own.end());
    }
    return out;
}

std::vector<std::uint32_t> SeedCover::allSeeds() const {
    std::vector<std::uint32_t> out;
    for (const auto& entry : seeds_)
        out.push_back(entry.first);
    return out;
}

SeedList SeedList::read(const std::filesystem::path& file) {
    std::ifstream in = open(file);
    SeedList list;
    bool pairsGiven = false;
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        std::string_view line = text;
        std::uint32_t seed = 0;
        // The tags start with '#' too, so they must be tested before the plain comments are
        // skipped.
        if (line.starts_with(kEventsTag)) {
            if (!number(line.substr(kEventsTag.size()), list.events) || list.events <= 0)
                fail(file, n, "the events per seed must be a positive number");
        } else if (line.starts_with(kPairsTag)) {
            if (!number(line.substr(kPairsTag.size()), list.pairs))
                fail(file, n, "the pair count must be a number");
            // Zero is a valid pair count, so a flag marks its presence; the events need none,
            // being positive once read.
            pairsGiven = true;
        } else if (line.empty() || line.starts_with('#'))
            continue;
        else if (number(line, seed))
            list.seeds.push_back(seed);
        else
            fail(file, n, "not a seed: '" + text + "'");
    }
    if (list.seeds.empty() || list.events == 0 || !pairsGiven)
        throw std::runtime_error(file.string() +
                                 ": a seed list needs its seeds, '# events N' and '# pairs N'");
    return list;
}

// madeBy must be a single line, as read() would take a second one for a seed.
void SeedList::write(const std::filesystem::path& file, const std::string& madeBy) const {
    std::ostringstream text;
    text << "# " << madeBy << "\n" << kEventsTag << events << "\n" << kPairsTag << pairs << "\n";
    for (std::uint32_t seed : seeds)
        text << seed << "\n";
    std::ofstream out(file);
    out << text.str();
    // Closing flushes the buffer, so a full disk may show only now; the test has to come after it.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace flow_explorer
