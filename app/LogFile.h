#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace app {

/// Appends every log line that passes the level to a file, `[t=12.350 info] text`. The file is
/// kept to a size: when it is full it becomes the previous file (replacing the one before) and
/// a new one starts, so the log never holds more than two files.
class LogFile {
public:
    static constexpr const char* kFileName = "zedfall.log";
    static constexpr std::uintmax_t kMaxBytes = 5 * 1024 * 1024;

    /// A file that cannot be opened is reported in the log and the run goes on without it.
    explicit LogFile(const std::filesystem::path& file, std::uintmax_t maxBytes = kMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// The full file's name once a new one has started: zedfall.log.1.
    static std::filesystem::path previous(const std::filesystem::path& file);
    /// Writes out what is buffered; why the log could not be kept whole, empty when it could.
    std::string failure();

private:
    void open(std::ios::openmode mode);
    void write(const std::string& line, bool flush);
    void rotateIfFull();
    void noteFailure(const char* what);

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t bytes_ = 0;
    std::ofstream out_;
    std::mutex mutex_;
    std::string failure_;
    int sink_ = 0;
};

} // namespace app
