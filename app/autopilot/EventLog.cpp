/*
 * Merges three sources into one output stream and one tally: direct calls from the autopilot, the
 * engine's log lines and its journal entries. The two sinks registered at construction feed the
 * last two in. One mutex guards both the stream and the tally, as sinks can be called from another
 * thread.
 */
#include "app/autopilot/EventLog.h"

#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/script/ScriptOutput.h"

#include <ostream>
#include <sstream>

namespace app::autopilot {

namespace {

/// The words of a journal entry: `ads High ShowInterstitial` is {"ads", "High", ...}.
std::vector<std::string> words(const std::string& entry) {
    std::istringstream in(entry);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

} // namespace

// The sink handles are declared after the mutex and the tally, so both exist before a sink can
// call in.
EventLog::EventLog(std::ostream& out)
    : out_(out), logSink_(engine::Log::addSink([this](const engine::LogLine& line) {
          if (line.level == engine::LogLevel::Info)
              return;
          // count() gives the lock back before event() takes it; the mutex is not recursive, so
          // nesting them would deadlock.
          count([&](RunTally& t) {
              ++(line.level == engine::LogLevel::Error ? t.errors : t.warnings);
          });
          event(line.time, engine::Log::name(line.level), line.text);
      })),
      journalSink_(engine::Journal::addSink(
          [this](const engine::JournalEntry& e) { journalEntry(e.time, e.text); })) {}

EventLog::~EventLog() {
    // Both sinks capture this object, so they must be gone before its members are.
    engine::Log::removeSink(logSink_);
    engine::Journal::removeSink(journalSink_);
    std::lock_guard lock(mutex_);
    out_.flush();
}

void EventLog::event(double time, std::string_view tag, std::string_view text) {
    std::string line = engine::ScriptOutput::format(time, tag, text);
    std::lock_guard lock(mutex_);
    out_ << line << '\n';
}

void EventLog::plain(std::string_view text) {
    std::lock_guard lock(mutex_);
    out_ << text << '\n';
}

void EventLog::count(const std::function<void(RunTally&)>& change) {
    // The callback runs under the lock and must not call back into this log.
    std::lock_guard lock(mutex_);
    change(tally_);
}

RunTally EventLog::tally() const {
    // Hands out a copy, so the caller reads one consistent snapshot without the lock.
    std::lock_guard lock(mutex_);
    return tally_;
}

void EventLog::journalEntry(double time, const std::string& entry) {
    // Only the ads the player gets to see: the show calls and the reward.
    std::vector<std::string> w = words(entry);
    // The size test comes first and keeps w[1] and w[2] in range; the reward case needs a fourth
    // word, as in "ads High event reward".
    if (w.size() < 3 || w[0] != "ads")
        return;
    const std::string& network = w[1];
    if (w[2] == "ShowInterstitial") {
        count([](RunTally& t) { ++t.interstitials; });
        event(time, "ad", "interstitial shown by " + network);
    } else if (w[2] == "ShowRewarded") {
        count([](RunTally& t) { ++t.rewardedVideos; });
        event(time, "ad", "rewarded video shown by " + network);
    } else if (w.size() >= 4 && w[2] == "event" && w[3] == "reward") {
        count([](RunTally& t) { ++t.rewards; });
        event(time, "ad", network + " grants the video's reward");
    }
}

} // namespace app::autopilot
