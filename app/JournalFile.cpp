/*
 * Registers a sink that formats each journal entry into a file, and remembers the first write
 * failure for the end of the run. The sink and failure() share one mutex.
 */
#include "app/JournalFile.h"

#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/script/ScriptOutput.h"

#include <cerrno>
#include <cstring>

namespace app {

JournalFile::JournalFile(const std::filesystem::path& file)
    : file_(file), out_(file, std::ios::trunc) {
    if (!out_) {
        failure_ = "cannot open the journal file " + file.string() + ": " + std::strerror(errno);
        engine::Log::error(failure_, "; this run's journal is not written");
        return;
    }
    // The sink captures this, so the destructor must remove it; sink_ stays 0 when the file did
    // not open, and then there is nothing to remove.
    sink_ = engine::Journal::addSink([this](const engine::JournalEntry& entry) {
        std::lock_guard lock(mutex_);
        out_ << engine::ScriptOutput::format(entry.time, "journal", entry.text) << '\n';
        noteFailure();
    });
}

JournalFile::~JournalFile() {
    if (sink_)
        engine::Journal::removeSink(sink_);
}

std::string JournalFile::failure() {
    std::lock_guard lock(mutex_);
    if (out_.is_open()) {
        // Buffered text can still fail to be written, so the flush comes before the check.
        out_.flush();
        noteFailure();
    }
    return failure_;
}

void JournalFile::noteFailure() {
    if (out_ || !failure_.empty())
        return;
    failure_ = "cannot write the journal file " + file_.string() + ": " + std::strerror(errno);
}

} // namespace app
