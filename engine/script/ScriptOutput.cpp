/*
 * Writes log lines and journal entries to one stream as they arrive, together with lines that
 * callers add. The mutex is held for a whole line, so threads cannot mix their text.
 */
#include "engine/script/ScriptOutput.h"

#include "engine/log/Journal.h"
#include "engine/log/Log.h"

#include <cstdio>
#include <ostream>

namespace engine {

ScriptOutput::ScriptOutput(std::ostream& out)
    : out_(out), logSink_(Log::addSink(
                     [this](const LogLine& l) { line(l.time, Log::name(l.level), l.text); })),
      journalSink_(Journal::addSink(
          [this](const JournalEntry& entry) { line(entry.time, "journal", entry.text); })) {}

// The sinks refer to this object, so they are removed before the final flush and before the mutex
// is destroyed.
ScriptOutput::~ScriptOutput() {
    Log::removeSink(logSink_);
    Journal::removeSink(journalSink_);
    out_.flush();
}

std::string ScriptOutput::format(double time, std::string_view tag, std::string_view text) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[t=%.3f ", time);
    std::string out = stamp;
    out += tag;
    out += "] ";
    out += text;
    return out;
}

void ScriptOutput::line(const std::string& text) {
    std::lock_guard lock(mutex_);
    out_ << text << '\n';
}

void ScriptOutput::line(double time, std::string_view tag, std::string_view text) {
    // Formatting happens before the lock is taken.
    line(format(time, tag, text));
}

void ScriptOutput::flush() {
    std::lock_guard lock(mutex_);
    out_.flush();
}

} // namespace engine
