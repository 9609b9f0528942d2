#pragma once

#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace app::autopilot {

/// What a run added up to, for the closing summary.
struct RunTally {
    int won = 0;
    int diedIn = 0;   // levels lost to the zombies
    int timedOut = 0; // levels lost to the clock
    int kills = 0;
    int coinsEarned = 0;
    int coinsSpent = 0;
    std::vector<std::string> weaponsBought;
    int interstitials = 0;
    int rewardedVideos = 0;
    int rewards = 0;
    int warnings = 0;
    int errors = 0;

    int results() const { return won + diedIn + timedOut; }
};

/// The autopilot's printout: one line per event that matters, `[t=12.350 tag] text` with the
/// virtual clock's real time. It also takes from the engine what the autopilot cannot see on
/// screen: ads from the journal, and warnings and errors from the log. Lines from the ad SDK's
/// thread come out whole.
class EventLog {
public:
    explicit EventLog(std::ostream& out);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void event(double time, std::string_view tag, std::string_view text);
    /// A line without a time stamp (the summary).
    void plain(std::string_view text);
    void count(const std::function<void(RunTally&)>& change);
    RunTally tally() const;

private:
    void journalEntry(double time, const std::string& entry);

    std::ostream& out_;
    mutable std::mutex mutex_;
    RunTally tally_;
    int logSink_;
    int journalSink_;
};

} // namespace app::autopilot
