#include "app/DataDirLock.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {

namespace {

// The holder writes its process id into the file, so a refused copy can name it.
std::string holder(int fd) {
    char buffer[32] = {};
    ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, n > 0 ? std::size_t(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text.empty() ? std::string("another process") : "process " + text;
}

} // namespace

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) {
    std::filesystem::path file = dataDir / kFileName;
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    bool writable = fd >= 0;
    if (!writable)
        fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        engine::Log::warning("cannot make the lock file ", file, ": ", std::strerror(errno),
                             "; running without it");
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        std::string who = holder(fd);
        close(fd);
        if (error == EWOULDBLOCK)
            throw Busy("another copy of Zedfall (" + who + ") is using the data folder " +
                       dataDir.string() +
                       "; close it first, or give this one another folder with --data-dir");
        engine::Log::warning("cannot lock ", file, ": ", std::strerror(error),
                             "; running without the lock");
        return;
    }
    fd_ = fd;
    if (!writable)
        return; // a read-only disk: the lock holds, the process id stays the last holder's
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, pid.data(), pid.size(), 0) < 0)
        engine::Log::warning("cannot write the process id into ", file, ": ", std::strerror(errno));
}

DataDirLock::~DataDirLock() {
    // Closing drops the lock; the file stays, so no other copy can race on making it.
    if (fd_ >= 0)
        close(fd_);
}

} // namespace app
