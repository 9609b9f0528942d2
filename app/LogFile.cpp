/*
 * Keeps the log on disk through a sink that writes lines under a mutex, counts their bytes and
 * rotates the file when the count reaches the limit. The private methods take no lock themselves:
 * they run under the caller's, or in the constructor before the sink exists.
 */
#include "app/LogFile.h"

#include "engine/log/Log.h"
#include "engine/script/ScriptOutput.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

LogFile::LogFile(const fs::path& file, std::uintmax_t maxBytes) : file_(file), maxBytes_(maxBytes) {
    // A file left full by an earlier run is moved aside first. That path opens the new file
    // itself, hence the check before opening for append.
    rotateIfFull();
    if (!out_.is_open())
        open(std::ios::app);
    if (!out_) {
        failure_ = "cannot open the log file " + file_.string() + ": " + std::strerror(errno);
        engine::Log::error(failure_, "; this run's log is not kept");
        return;
    }
    sink_ = engine::Log::addSink([this](const engine::LogLine& line) {
        std::lock_guard lock(mutex_);
        // Warnings and errors reach the disk at once, in case the run ends badly.
        write(engine::ScriptOutput::format(line.time, engine::Log::name(line.level), line.text),
              line.level != engine::LogLevel::Info);
    });
}

LogFile::~LogFile() {
    if (sink_)
        engine::Log::removeSink(sink_);
}

fs::path LogFile::previous(const fs::path& file) {
    fs::path name = file;
    // Appends to the whole name, so zedfall.log becomes zedfall.log.1 and keeps its extension.
    name += ".1";
    return name;
}

std::string LogFile::failure() {
    std::lock_guard lock(mutex_);
    if (out_.is_open()) {
        out_.flush();
        noteFailure("write");
    }
    return failure_;
}

void LogFile::open(std::ios::openmode mode) {
    out_.open(file_, mode);
    std::error_code ec;
    // Appending continues from the size already on disk; anything but a regular file counts from
    // 0.
    bytes_ = out_ && fs::is_regular_file(file_, ec) ? fs::file_size(file_, ec) : 0;
    if (ec)
        bytes_ = 0;
}

void LogFile::write(const std::string& line, bool flush) {
    if (!out_.is_open())
        return;
    out_ << line << '\n';
    if (flush)
        out_.flush();
    noteFailure("write");
    bytes_ += line.size() + 1;
    // Checked after the write, so a line is never split: with a limit of 100 and 95 bytes used, a
    // 9-character line brings the count to 105, and then the file rotates.
    rotateIfFull();
}

void LogFile::rotateIfFull() {
    std::error_code ec;
    // Only a plain file rotates; a device or a pipe given as the log is written as it is.
    if (!fs::is_regular_file(file_, ec))
        return;
    // While the file is open the running count is used, because buffered text is not yet in the
    // size on disk.
    std::uintmax_t size = out_.is_open() ? bytes_ : fs::file_size(file_, ec);
    if (ec || size < maxBytes_)
        return;
    if (out_.is_open())
        out_.close();
    fs::rename(file_, previous(file_), ec);
    if (ec) {
        // The full file is kept and grows on rather than being lost.
        if (failure_.empty())
            failure_ = "cannot rotate the log file " + file_.string() + ": " + ec.message();
        // No file reaches this limit, so the failed rename is not tried again on every line.
        maxBytes_ = UINTMAX_MAX;
        open(std::ios::app);
        return;
    }
    open(std::ios::trunc);
}

void LogFile::noteFailure(const char* what) {
    // The first failure is kept, as later ones often just follow from it.
    if (out_ || !failure_.empty())
        return;
    failure_ = std::string("cannot ") + what + " the log file " + file_.string() + ": " +
               std::strerror(errno);
}

} // namespace app
