#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace app {

/// Writes this run's journal to a file as it grows, `[t=12.350 journal] entry`, for checks
/// that compare runs or read what the game did at the platform's edge.
class JournalFile {
public:
    /// A file that cannot be opened is reported in the log and the run goes on without it.
    explicit JournalFile(const std::filesystem::path& file);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    /// Writes out what is buffered; why the journal could not be written whole, empty when it
    /// could.
    std::string failure();

private:
    void noteFailure();

    std::filesystem::path file_;
    std::ofstream out_;
    std::mutex mutex_;
    std::string failure_;
    int sink_ = 0;
};

} // namespace app
