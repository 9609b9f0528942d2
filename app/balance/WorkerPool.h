#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app::balance {

/// Runs jobs side by side, each in a worker process of its own (the engine's state is the
/// process's), at most `workers` at a time. A job returns its report as text; a worker that
/// dies returns nothing and is reported as such.
class WorkerPool {
public:
    using Job = std::function<std::string()>;
    using Progress = std::function<void(int done, int total)>;

    explicit WorkerPool(int workers) : workers_(workers < 1 ? 1 : workers) {}

    /// Each job's report, in the jobs' order.
    std::vector<std::string> run(const std::vector<Job>& jobs, const Progress& progress) const;

private:
    int workers_;
};

} // namespace app::balance
