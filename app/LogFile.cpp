/*
 * Appends log lines to a file through a sink registered for the object's lifetime, with a mutex
 * around the shared stream.
 */
#include "app/LogFile.h"

#include "engine/log/Log.h"
#include "engine/script/ScriptOutput.h"

#include <cerrno>
#include <cstring>

namespace app {

// Opens for appending, so earlier runs' lines stay. On failure no sink is registered, sink_ stays
// 0 and the destructor has nothing to remove.
LogFile::LogFile(const std::filesystem::path& file) : out_(file, std::ios::app) {
    if (!out_) {
        engine::Log::error("cannot open the log file ", file, ": ", std::strerror(errno),
                           "; this run's log is not kept");
        return;
    }
    sink_ = engine::Log::addSink([this](const engine::LogLine& line) {
        std::lock_guard lock(mutex_);
        out_ << engine::ScriptOutput::format(line.time, engine::Log::name(line.level), line.text)
             << '\n';
        // Warnings and errors reach the disk at once, in case the run ends badly.
        if (line.level != engine::LogLevel::Info)
            out_.flush();
    });
}

LogFile::~LogFile() {
    if (sink_)
        engine::Log::removeSink(sink_);
}

} // namespace app
