/*
 * Starts one forked process per job up to the limit, waits for any of them to exit, then reads its
 * report from its pipe and fills the free place. The map from process id to job puts reports in
 * the jobs' order, whatever order the workers finish in.
 */
#include "app/balance/WorkerPool.h"

#include <cerrno>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace app::balance {

namespace {

struct Worker {
    std::size_t job;
    int pipe;
};

/// Everything the worker wrote, once it has exited.
std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    // A read of 0 means that no write end is open any more. A signal only repeats the read; any
    // other error ends it with the text so far.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

void writeAll(int fd, const std::string& text) {
    // One write may take only part of the text, so it goes on from where the last one stopped.
    for (std::size_t sent = 0; sent < text.size();) {
        ssize_t n = write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace

std::vector<std::string> WorkerPool::run(const std::vector<Job>& jobs,
                                         const Progress& progress) const {
    std::vector<std::string> reports(jobs.size());
    std::map<pid_t, Worker> running;
    std::size_t next = 0;
    int done = 0;
    const int total = static_cast<int>(jobs.size());
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < workers_) {
            int fds[2];
            if (pipe(fds) != 0)
                break;
            pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                writeAll(fds[1], jobs[next]());
                close(fds[1]);
                // Leaves without running the exit handlers or flushing the streams copied from the
                // parent.
                _exit(0);
            }
            // The parent must give up its own write end, or drain() would never see the end of the
            // text.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                break;
            }
            running[pid] = {next++, fds[0]};
        }
        if (running.empty())
            break; // no worker could be started
        // Reports are a few lines, well within what a pipe holds, so the worker exits first.
        int status = 0;
        pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0 && errno == EINTR)
            continue;
        auto it = running.find(pid);
        if (it == running.end())
            continue;
        std::string text = drain(it->second.pipe);
        // A worker that was killed or exited with another status leaves its report empty, yet
        // still counts as progress.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            reports[it->second.job] = std::move(text);
        running.erase(it);
        progress(++done, total);
    }
    return reports;
}

} // namespace app::balance
