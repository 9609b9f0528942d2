#pragma once

#include "engine/net/HttpGet.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// A GET on a worker thread, so that the frames go on while the network takes its time. The
/// thread that takes the answer reports it (`http GET` in the journal, a failure in the log).
/// Every wait for the worker is bounded: a worker that does not come back in time (a read the
/// system never ends) is left behind with the state it shares, never joined.
class HttpFetch {
public:
    HttpFetch(std::string url, HttpOptions options);
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    /// The answer once the transfer is over, else nothing; it is handed out once. On a virtual
    /// clock this waits for the transfer, so that a run takes the answer at the same frame every
    /// time, though no longer than the transfer's timeouts and a grace; on the wall clock it
    /// never waits.
    std::optional<HttpResponse> poll();
    /// Gives up on a transfer still under way; its answer is the failure "cancelled", or a
    /// timeout when the worker does not stop within a short grace.
    HttpResponse abandon();

    const std::string& url() const { return url_; }

    /// How long after its own timeouts a transfer is given to come back.
    static constexpr std::chrono::milliseconds kGrace{1000};

private:
    /// What the worker shares with the fetch; it outlives a fetch whose worker is left behind.
    struct Shared {
        Shared(const std::string& url, HttpOptions options) : transfer(url, options) {}
        HttpTransfer transfer;
        std::mutex mutex;
        std::condition_variable done;
        std::optional<HttpResponse> answer; // set by the worker
    };

    HttpResponse take();
    /// Waits up to `limit` for the worker's answer; true when it came. When none comes, the
    /// fetch's answer is the failure `why`.
    bool wait(std::chrono::milliseconds limit, const std::string& why);

    std::string url_;
    std::chrono::milliseconds bound_;
    std::shared_ptr<Shared> shared_;
    std::optional<HttpResponse> late_; // the failure taken when the worker does not answer
    bool taken_ = false;
    std::thread worker_;
};

} // namespace engine
