#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

namespace app {

/// Appends every log line that passes the level to a file, `[t=12.350 info] text`.
class LogFile {
public:
    static constexpr const char* kFileName = "zedfall.log";

    /// A file that cannot be opened is reported in the log and the run goes on without it.
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    std::ofstream out_;
    std::mutex mutex_;
    int sink_ = 0;
};

} // namespace app
