#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace app {

/// One running copy of the game owns a data directory: it holds an advisory lock on
/// `zedfall.lock` there for as long as it runs. The lock goes with the process, however it ends.
class DataDirLock {
public:
    static constexpr const char* kFileName = "zedfall.lock";

    /// Another copy holds the directory.
    class Busy : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Takes the lock, or throws `Busy` saying which process holds it. A directory where no
    /// lock file can be made (a read-only disk) is used without one: nothing can be saved there.
    explicit DataDirLock(const std::filesystem::path& dataDir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace app
