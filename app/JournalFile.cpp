/*
 * Copies journal entries to a file through a sink that lives as long as the object.
 */
#include "app/JournalFile.h"

#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/script/ScriptOutput.h"

#include <cerrno>
#include <cstring>

namespace app {

// Truncates, so the file holds this run alone. The sink captures this, which is why the object
// cannot be copied.
JournalFile::JournalFile(const std::filesystem::path& file) : out_(file, std::ios::trunc) {
    if (!out_) {
        engine::Log::error("cannot open the journal file ", file, ": ", std::strerror(errno),
                           "; this run's journal is not written");
        return;
    }
    sink_ = engine::Journal::addSink([this](const engine::JournalEntry& entry) {
        std::lock_guard lock(mutex_);
        out_ << engine::ScriptOutput::format(entry.time, "journal", entry.text) << '\n';
    });
}

// A sink_ of 0 means the file never opened. Removal comes before the stream and mutex are
// destroyed.
JournalFile::~JournalFile() {
    if (sink_)
        engine::Journal::removeSink(sink_);
}

} // namespace app
